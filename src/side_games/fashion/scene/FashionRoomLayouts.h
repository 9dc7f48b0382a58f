// How the fashion scene's rooms look: each room's wall and floor colours and its furniture (some of it
// changed by the fashion tasks), and the dressed character standing in the middle. Authored in assets (config/fashion/FashionRoomLayouts.json) and read
// through the generic record loader; positions and sizes are canvas units from the screen's centre, colours
// "#RRGGBB". A room the file does not list is drawn as a plain wall with its name.
#pragma once
#include <string>
#include <vector>

#include "app/config/MapObjectsContainer.h"
#include "platform/engine/Math.h"
#include "platform/json/JsonRecord.h"
#include "side_games/fashion/RoomFacade.h"

namespace tilvane::side_games {

// A piece of furniture. One that tasks change is an object of the room: it lists the tasks (as map objects
// do), how it changes, its look before them (`beforeSprite`, or its own sprite dimmed) and, when it ends
// with variations, the sprites of its three variations. Such an object's name is unique in the scene.
struct FashionRoomProp {
  std::string name;
  std::string sprite;
  engine::Vector2 size;
  engine::Vector2 position;
  app::TransformationType transformationType = app::TransformationType::None;
  std::vector<app::ObjectRelatedTaskData> relatedTaskNumbers;
  std::string beforeSprite;
  std::vector<std::string> variationSprites;

  [[nodiscard]] bool IsRoomObject() const { return !relatedTaskNumbers.empty(); }
};

TILVANE_JSON_FIELDS(FashionRoomProp, name, sprite, size, position, transformationType, relatedTaskNumbers,
                    beforeSprite, variationSprites)

struct FashionRoomLayout {
  RoomType roomType = RoomType::None;
  std::string title;
  std::string wallColor = "#7A5C8E";
  std::string floorColor = "#5A3F6B";
  float floorTop = -150.0f;  // the floor runs from the bottom of the room up to here
  std::vector<FashionRoomProp> props;
};

TILVANE_JSON_FIELDS(FashionRoomLayout, roomType, title, wallColor, floorColor, floorTop, props)

struct FashionRoomLayouts {
  std::vector<FashionRoomLayout> rooms;
  std::string characterSprite;
  engine::Vector2 characterSize{420.0f, 420.0f};
  engine::Vector2 characterPosition;
};

TILVANE_JSON_FIELDS(FashionRoomLayouts, rooms, characterSprite, characterSize, characterPosition)

}  // namespace tilvane::side_games
