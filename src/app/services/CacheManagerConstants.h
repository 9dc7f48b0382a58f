// Where the cache folders sit, relative to the persistent-data folder.
#pragma once
#include <array>
#include <string_view>

namespace tilvane::app {

struct CacheManagerConstants {
  static constexpr std::string_view HybridConfigsPath = "Tilvane/Cache/HybridConfigs";
  static constexpr std::string_view HttpDownloadsPath = "Tilvane/Cache/RemoteContent/HttpDownload";
  // Obsolete cache paths deleted at start-up; none at present.
  static constexpr std::array<std::string_view, 0> PathsToClear{};
};

}  // namespace tilvane::app
