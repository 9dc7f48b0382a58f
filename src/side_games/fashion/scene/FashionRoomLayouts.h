// How the fashion scene's rooms look: each room's wall and floor colours and its furniture, and the dressed
// character standing in the middle. Authored in assets (config/fashion/FashionRoomLayouts.json) and read
// through the generic record loader; positions and sizes are canvas units from the screen's centre, colours
// "#RRGGBB". A room the file does not list is drawn as a plain wall with its name.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/json/JsonRecord.h"
#include "side_games/fashion/RoomFacade.h"

namespace tilvane::side_games {

struct FashionRoomProp {
  std::string name;
  std::string sprite;
  engine::Vector2 size;
  engine::Vector2 position;
};

TILVANE_JSON_FIELDS(FashionRoomProp, name, sprite, size, position)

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
