/*
 * Turns an authored JSON file into a typed record: the resource path is resolved below the assets
 * root, the text is parsed, and the fields are read over a default-constructed record. The
 * explicit instantiation at the end lets other sources link against the DDAConfigs version.
 */
#include "level_scene/LevelSceneAssets.h"

#include <stdexcept>
#include <string>

#include "board/model/data/AssetLoadError.h"
#include "level_scene/DDAConfigs.h"
#include "platform/json/JsonFields.h"

namespace tilvane::level {

template <class T>
T LevelSceneAssets::Load(std::string_view resourcePath, const std::filesystem::path& assetsRoot) {
  std::filesystem::path file;
  try {
    file = board::AssetPaths::ResolveResourcePath(assetsRoot, resourcePath);
  } catch (const std::invalid_argument& e) {
    // Rethrown as the loader's own error type, so callers catch one kind. It names the resource
    // path because there is no resolved file yet.
    throw board::AssetLoadError(std::string(resourcePath), "", e.what());
  }
  const std::string source = file.string();
  json::FieldReader<board::AssetLoadError> reader{source};
  const json::Json root = reader.Parse(board::AssetPaths::ReadText<board::AssetLoadError>(file, source));
  if (!root.is_object()) reader.Fail("not a JSON object");
  T record{};
  reader.ReadRoot(root, record);
  return record;
}

template DDAConfigs LevelSceneAssets::Load<DDAConfigs>(std::string_view, const std::filesystem::path&);

}  // namespace tilvane::level
