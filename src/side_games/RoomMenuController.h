// The fashion scene's room menu. Changing and unlocking rooms do nothing in this edition.
#pragma once

namespace tilvane::side_games {

class RoomMenuController {
 public:
  virtual ~RoomMenuController() = default;
  virtual void ChangeRoom(int /*roomType*/) {}
  virtual void UnlockRooms() {}
};

}  // namespace tilvane::side_games
