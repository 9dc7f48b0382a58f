// Where the authored assets are, and how a resource path ("CoreGame\Levels\Default\Level1") becomes a file.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace tilvane::board {

class AssetPaths {
 public:
  // TILVANE_ASSETS_DIR when set, else the build's default assets folder.
  static std::filesystem::path AssetsRoot();
  // The file of a resource path below root: '\' and '/' both separate folders, the extension is added.
  // Throws std::invalid_argument for an empty path, an absolute path or one that climbs out of root.
  static std::filesystem::path ResolveResourcePath(const std::filesystem::path& root, std::string_view resourcePath,
                                                   std::string_view extension = ".json");
  // The whole file as text; a missing or unreadable file throws E(source, "", problem). The source names the
  // file, so the problem does not name it again.
  template <class E>
  static std::string ReadText(const std::filesystem::path& file, const std::string& source);

 private:
  static bool TryReadText(const std::filesystem::path& file, std::string& out, std::string& problem);
};

template <class E>
std::string AssetPaths::ReadText(const std::filesystem::path& file, const std::string& source) {
  std::string text;
  std::string problem;
  if (!TryReadText(file, text, problem)) throw E(source, "", problem);
  return text;
}

}  // namespace tilvane::board
