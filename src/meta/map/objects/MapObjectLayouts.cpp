/*
 * Turns the layout JSON into a checked record: Load fetches the text and Parse reads and tests it,
 * so bad input ends in an exception and not in a partly filled result.
 */
#include "meta/map/objects/MapObjectLayouts.h"

#include <string>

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
  for (std::size_t i = 0; i < record.maps.size(); ++i) {
    const engine::Vector2 size = record.maps[i].cameraMovementBoundary.size;
    // One side at or below zero is enough to reject the whole file. If the second map has a 0 by
    // 10 box, the error names maps[1].cameraMovementBoundary.
    if (size.x <= 0 || size.y <= 0) {
      throw app::ConfigLoadError(std::string(sourceName), "maps[" + std::to_string(i) + "].cameraMovementBoundary",
                                 "a ground needs the box its camera stays inside (a size above zero)");
    }
  }
  return record;
}

MapObjectLayouts MapObjectLayouts::Load(std::string_view resourcePath) {
  const auto text = engine::Resources::LoadText(resourcePath);
  if (!text) throw app::ConfigLoadError(std::string(resourcePath), "", "the file is missing");
  return Parse(*text, resourcePath);
}

}  // namespace tilvane::meta
