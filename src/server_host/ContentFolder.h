// The authored content folder (downloadable images, task files, bundles and their catalogue), served
// read-only by tilvane-server under "/content/". A request names a file by its path below the folder; only
// plain path segments are accepted (no empty, "." or ".." segment, no backslash or percent sign), and a file
// whose real path lies outside the folder (through a link) is not served.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace tilvane::server_host {

class ContentFolder {
 public:
  static constexpr std::string_view Prefix = "/content/";

  explicit ContentFolder(std::filesystem::path root);

  // The regular file the request target names, its query ignored; none when the target is not under the
  // prefix, a segment is not plain, or no such file is in the folder.
  std::optional<std::filesystem::path> Resolve(std::string_view target) const;

 private:
  std::filesystem::path _root;
};

}  // namespace tilvane::server_host
