/*
 * Finds the asset root, maps resource paths to files below it and reads files whole. A bad path
 * throws std::invalid_argument, while a file that cannot be read gives false and a problem text,
 * which ReadText throws as the caller's error type.
 */
#include "board/model/data/AssetPaths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include "tilvane/AssetsDir.h"


namespace tilvane::board {

std::filesystem::path AssetPaths::AssetsRoot() {
  // A variable set to empty text counts as unset.
  if (const char* env = std::getenv("TILVANE_ASSETS_DIR"); env && *env) return env;
  return TILVANE_DEFAULT_ASSETS_DIR;
}

std::filesystem::path AssetPaths::ResolveResourcePath(const std::filesystem::path& root, std::string_view resourcePath,
                                                      std::string_view extension) {
  if (resourcePath.empty()) throw std::invalid_argument("resourcePath: empty resource path");
  std::filesystem::path relative;
  std::string part;
  // Closes one folder name. Empty and "." parts are dropped, so "a//b/./c" becomes a/b/c, while
  // ".." is refused even where the result would stay below root, as in "a/../b".
  auto flush = [&] {
    // Resource paths name assets below the root: no parent steps, no drive or root names.
    if (part == "..") throw std::invalid_argument("resourcePath: \"" + std::string(resourcePath) + "\" leaves the assets folder");
    if (!part.empty() && part != ".") relative /= part;
    part.clear();
  };
  for (char c : resourcePath) {
    if (c == '\\' || c == '/') {
      if (relative.empty() && part.empty())
        throw std::invalid_argument("resourcePath: \"" + std::string(resourcePath) + "\" is absolute");
      flush();
    } else if (c == ':' || c == '\0') {
      throw std::invalid_argument("resourcePath: \"" + std::string(resourcePath) + "\" holds a forbidden character");
    } else {
      part += c;
    }
  }
  // The last name has no separator after it, so it is still waiting in part.
  flush();
  if (relative.empty()) throw std::invalid_argument("resourcePath: \"" + std::string(resourcePath) + "\" names no asset");
  // Appends rather than replaces: "Level1.5" becomes "Level1.5.json".
  relative += std::string(extension);
  return root / relative;
}

bool AssetPaths::TryReadText(const std::filesystem::path& file, std::string& out, std::string& problem) {
  // With an error code, a failed lookup returns false instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    problem = "file not found";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "the file cannot be read";
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    problem = "the file cannot be read";
    return false;
  }
  out = buffer.str();
  return true;
}

}  // namespace tilvane::board
