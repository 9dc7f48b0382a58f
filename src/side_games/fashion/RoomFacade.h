// The fashion scene's rooms: each room's root object carries a RoomFacade naming its room type.
#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::side_games {

enum class RoomType : std::int32_t { None = 0, Home = 1, MakeUp = 2, Dress = 3, Living = 4 };

// Marks a room's content; it has no state and no behaviour of its own.
class RoomController : public engine::Component {};

class RoomFacade : public engine::Component {
 public:
  RoomController* roomController = nullptr;
  RoomType roomType = RoomType::None;
};

}  // namespace tilvane::side_games

TILVANE_JSON_ENUM_RANGE(tilvane::side_games::RoomType, 0, 4)
