/*
 * Maps a request target to a file below one root in two stages: the text is checked segment by
 * segment, then the joined path is resolved on disk and compared with the root. The comparison
 * needs both sides resolved, which is why the constructor canonicalises the root.
 */
#include "server_host/ContentFolder.h"

#include <algorithm>
#include <system_error>

namespace tilvane::server_host {

namespace fs = std::filesystem;

namespace {

bool IsPlainSegment(std::string_view segment) {
  if (segment.empty() || segment == "." || segment == "..") return false;
  // Targets are not decoded here, so a name with an escape, such as "a%20b.png", finds nothing.
  return segment.find_first_of("\\%") == std::string_view::npos && segment.find('\0') == std::string_view::npos;
}

}  // namespace

ContentFolder::ContentFolder(fs::path root) {
  std::error_code error;
  // weakly_canonical also accepts a root that does not exist yet, where canonical would report an
  // error.
  _root = fs::weakly_canonical(root, error);
  if (error) _root = root.lexically_normal();
}

std::optional<fs::path> ContentFolder::Resolve(std::string_view target) const {
  if (const std::size_t query = target.find('?'); query != std::string_view::npos) target = target.substr(0, query);
  if (!target.starts_with(Prefix)) return std::nullopt;
  std::string_view rest = target.substr(Prefix.size());
  fs::path path = _root;
  while (true) {
    const std::size_t slash = rest.find('/');
    const std::string_view segment = rest.substr(0, slash);
    if (!IsPlainSegment(segment)) return std::nullopt;
    path /= fs::path(std::string(segment));
    if (slash == std::string_view::npos) break;
    rest = rest.substr(slash + 1);
  }
  std::error_code error;
  // canonical follows links and fails for a missing path, so an absent file ends as nullopt.
  const fs::path real = fs::canonical(path, error);
  if (error || !fs::is_regular_file(real, error) || error) return std::nullopt;
  // A link inside the folder may point anywhere: serve only what really lies below it.
  const auto [rootEnd, realIt] = std::mismatch(_root.begin(), _root.end(), real.begin(), real.end());
  // The comparison goes by whole path elements, so a root "/srv/a" does not match "/srv/ab/x" as a
  // string prefix would.
  if (rootEnd != _root.end()) return std::nullopt;
  return real;
}

}  // namespace tilvane::server_host
