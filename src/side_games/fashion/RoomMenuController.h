// The fashion HUD's room menu: four icons (home, make-up, dress, living), each with a lock, a selected look
// (child 0) and an unselected look (child 1) whose canvas groups fade.
//
// The menu is deliberately unwired in this edition: its icons carry no listeners and the fashion task
// manager's two calls, UnlockRooms and ChangeRoom, do nothing, so the visit stays in the default room. The
// lock and selection mechanism below is complete and ready for the day the rooms open. Main thread only.
#pragma once
#include <map>

#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "side_games/fashion/RoomFacade.h"

namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::side_games {

class FashionRoomManager;
struct FashionGeneralConfig;

class RoomMenuController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Called by the fashion task manager when a task is done and when one starts; nothing in this edition.
  virtual void UnlockRooms() {}
  virtual void ChangeRoom(int /*roomType*/) {}

  // The unwired mechanism. Each room's entry comes from its first unlock row: open when the fashion task
  // manager's last done task number reached the row's unlockAfterTask.
  void FillDictionary();
  // None does nothing; a value outside RoomType raises std::out_of_range naming "roomType".
  void LockOrUnlockRoom(RoomType roomType, bool unlock, bool performEffect);
  void LockOrUnlockIcon(gui::Button* iconButton, engine::Transform* lockIcon, bool unlock, RoomType roomType,
                        bool performEffect);
  // The default room's icon; null for None; std::out_of_range for a value outside RoomType.
  engine::Transform* GetDefaultRoomTransform() const;
  void OnHomeSelected();
  void OnMakeUpSelected();
  void OnDressSelected();
  void OnLivingSelected();
  void OnIconSelected(gui::Button* iconButtonToSelect);
  void ChangeSelectedStatus(engine::Transform* icon, bool select);

  const std::map<RoomType, bool>& RoomUnlocks() const { return _roomUnlocks; }
  engine::Transform* SelectedIcon() const { return _selectedIcon; }

  gui::Button* homeIconButton = nullptr;
  gui::Button* makeUpIconButton = nullptr;
  gui::Button* dressIconButton = nullptr;
  gui::Button* livingIconButton = nullptr;
  engine::Transform* homeIconLock = nullptr;
  engine::Transform* makeUpIconLock = nullptr;
  engine::Transform* dressIconLock = nullptr;
  engine::Transform* livingIconLock = nullptr;
  board::AnimationConfig iconFadeAnimation;

 private:
  void OnRoomSelected(gui::Button* button, RoomType room);
  gui::Button* IconOf(RoomType roomType) const;

  FashionRoomManager* _fashionRoomManager = nullptr;
  const FashionGeneralConfig* _config = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  engine::Transform* _selectedIcon = nullptr;
  std::map<RoomType, bool> _roomUnlocks;
};

}  // namespace tilvane::side_games
