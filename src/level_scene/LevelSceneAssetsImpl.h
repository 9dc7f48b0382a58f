// The definition of LevelSceneAssets::Load. Include it in sources only (it brings in the JSON library); a
// source that reads a record type of its own instantiates the template by calling it.
#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include "board/model/data/AssetLoadError.h"
#include "level_scene/LevelSceneAssets.h"
#include "storage/RecordJson.h"

namespace tilvane::level {

template <class T>
T LevelSceneAssets::Load(std::string_view resourcePath, const std::filesystem::path& assetsRoot) {
  std::filesystem::path file;
  try {
    file = board::AssetPaths::ResolveResourcePath(assetsRoot, resourcePath);
  } catch (const std::invalid_argument& e) {
    throw board::AssetLoadError(std::string(resourcePath), "", e.what());
  }
  const std::string source = file.string();
  const std::string text = board::AssetPaths::ReadText<board::AssetLoadError>(file, source);
  std::optional<T> record = storage::FromJsonText<T>(text);
  if (!record) throw board::AssetLoadError(source, "", "not a JSON object");
  return std::move(*record);
}

}  // namespace tilvane::level
