#include "meta/map/objects/MapObjectLayouts.h"

#include "app/config/ConfigLoadError.h"
#include "platform/engine/Resources.h"
#include "platform/json/JsonFields.h"

namespace tilvane::meta {

MapObjectLayouts MapObjectLayouts::Parse(std::string_view text, std::string_view sourceName) {
  json::FieldReader<app::ConfigLoadError> reader{std::string(sourceName)};
  const json::Json root = reader.Parse(text);
  if (!root.is_object()) reader.Fail("not a JSON object");
  MapObjectLayouts record{};
  reader.ReadRoot(root, record);
  return record;
}

MapObjectLayouts MapObjectLayouts::Load(std::string_view resourcePath) {
  const auto text = engine::Resources::LoadText(resourcePath);
  if (!text) throw app::ConfigLoadError(std::string(resourcePath), "", "the file is missing");
  return Parse(*text, resourcePath);
}

}  // namespace tilvane::meta
