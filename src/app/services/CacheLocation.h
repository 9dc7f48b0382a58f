// The cache folders a file can live in.
#pragma once

namespace tilvane::app {

enum class CacheLocation { None = 0, HybridConfigs = 1, HttpDownloads = 2 };

}  // namespace tilvane::app
