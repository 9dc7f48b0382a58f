/*
 * Drives the four room icons of the fashion menu: their locks, their highlight and the room change
 * a tap asks for. FillDictionary works out which rooms are open, while LockOrUnlockRoom picks a
 * room's button and lock and passes them to LockOrUnlockIcon. The four selection handlers meet in
 * OnRoomSelected, which starts the highlight fades before it tells the room manager. _selectedIcon
 * is written only when a newly selected icon has fully faded in, so until then it still names the
 * former icon.
 */
#include "side_games/fashion/RoomMenuController.h"

#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/tween/Tweens.h"
#include "side_games/fashion/FashionGeneralConfig.h"
#include "side_games/fashion/FashionRoomManager.h"
#include "storage/FashionData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::side_games {

namespace {

// Being noreturn, it lets IconOf end without a return value after its switch. A value of 7 gives
// the text "roomType: 7 is not a room".
[[noreturn]] void BadRoom(RoomType roomType) {
  throw std::out_of_range("roomType: " + std::to_string(static_cast<int>(roomType)) + " is not a room");
}

// The child count is checked before GetChild, so child 1 needs an icon with at least two children.
// Null tells ChangeSelectedStatus to leave the icon alone.
gui::CanvasGroup* GroupOf(engine::Transform* icon, int child) {
  if (icon == nullptr || icon->ChildCount() <= child) return nullptr;
  return icon->GetChild(child)->gameObject().GetComponent<gui::CanvasGroup>();
}

}  // namespace

void RoomMenuController::Inject(di::Injector& in) {
  // All three services may be missing, so each use in this class tests the pointer first.
  in.Optional(_fashionRoomManager).Optional(_config).Optional(_prefs);
}

void RoomMenuController::FillDictionary() {
  if (_config == nullptr) return;
  // The fashion task manager's last done task number is the saved one.
  const int lastDone = _prefs != nullptr ? _prefs->FashionData->LastDoneTaskNumber() : 0;
  // With 5 as the last done task, a row with unlockAfterTask 5 is open and one with 6 is locked.
  // try_emplace leaves existing entries as they are, so a second call does not refresh them. The
  // icons themselves are not touched here.
  for (const FashionRoomUnlock& unlock : _config->fashionRoomUnlocks) {
    _roomUnlocks.try_emplace(unlock.roomType, lastDone >= unlock.unlockAfterTask);
  }
}

void RoomMenuController::LockOrUnlockRoom(RoomType roomType, bool unlock, bool performEffect) {
  // Every enum value returns from inside the switch, so only a number outside RoomType reaches
  // BadRoom.
  switch (roomType) {
    case RoomType::None: return;
    case RoomType::Home: LockOrUnlockIcon(homeIconButton, homeIconLock, unlock, roomType, performEffect); return;
    case RoomType::MakeUp: LockOrUnlockIcon(makeUpIconButton, makeUpIconLock, unlock, roomType, performEffect); return;
    case RoomType::Dress: LockOrUnlockIcon(dressIconButton, dressIconLock, unlock, roomType, performEffect); return;
    case RoomType::Living: LockOrUnlockIcon(livingIconButton, livingIconLock, unlock, roomType, performEffect); return;
  }
  BadRoom(roomType);
}

void RoomMenuController::LockOrUnlockIcon(gui::Button* iconButton, engine::Transform* lockIcon, bool unlock,
                                          RoomType roomType, bool performEffect) {
  if (lockIcon != nullptr) lockIcon->gameObject().SetActive(!unlock);
  if (iconButton != nullptr) iconButton->SetEnabled(unlock);
  // The map is written only along with the effect. Without it the icon and lock change but
  // RoomUnlocks() keeps its earlier answer.
  if (performEffect) {
    core::Log::Info("performing unlock icon effect....");
    _roomUnlocks[roomType] = unlock;
  }
}

gui::Button* RoomMenuController::IconOf(RoomType roomType) const {
  switch (roomType) {
    case RoomType::None: return nullptr;
    case RoomType::Home: return homeIconButton;
    case RoomType::MakeUp: return makeUpIconButton;
    case RoomType::Dress: return dressIconButton;
    case RoomType::Living: return livingIconButton;
  }
  BadRoom(roomType);
}

engine::Transform* RoomMenuController::GetDefaultRoomTransform() const {
  if (_config == nullptr) return nullptr;
  // The icon is also null when the default room's button field was not set.
  gui::Button* icon = IconOf(_config->defaultRoom);
  return icon != nullptr ? &icon->transform() : nullptr;
}

void RoomMenuController::OnHomeSelected() { OnRoomSelected(homeIconButton, RoomType::Home); }
void RoomMenuController::OnMakeUpSelected() { OnRoomSelected(makeUpIconButton, RoomType::MakeUp); }
void RoomMenuController::OnDressSelected() { OnRoomSelected(dressIconButton, RoomType::Dress); }
void RoomMenuController::OnLivingSelected() { OnRoomSelected(livingIconButton, RoomType::Living); }

void RoomMenuController::OnRoomSelected(gui::Button* button, RoomType room) {
  // A tap on the icon that is already selected changes neither the highlight nor the room.
  if (button == nullptr || _selectedIcon == &button->transform()) return;
  OnIconSelected(button);
  if (_fashionRoomManager != nullptr) _fashionRoomManager->ChangeRoom(room);
}

void RoomMenuController::OnIconSelected(gui::Button* iconButtonToSelect) {
  // Read before the first call, so the icon to deselect stays the old one whatever that call does
  // to _selectedIcon. It is null on the first selection.
  engine::Transform* previous = _selectedIcon;
  ChangeSelectedStatus(&iconButtonToSelect->transform(), true);
  if (previous != nullptr) ChangeSelectedStatus(previous, false);
}

void RoomMenuController::ChangeSelectedStatus(engine::Transform* icon, bool select) {
  // Selecting fades child 1 out and then child 0 in; deselecting swaps the two. The fades run one
  // after the other, so a duration of 0.25 takes 0.5 in all.
  gui::CanvasGroup* fading = GroupOf(icon, select ? 1 : 0);
  gui::CanvasGroup* showing = GroupOf(icon, select ? 0 : 1);
  if (fading == nullptr || showing == nullptr) return;
  const float duration = iconFadeAnimation.Duration;
  // The callbacks run after this method has returned, so they hold Refs and test them before use
  // instead of keeping raw pointers.
  engine::Ref<gui::CanvasGroup> fadingRef(fading);
  engine::Ref<gui::CanvasGroup> showingRef(showing);
  engine::Ref<engine::Transform> iconRef(icon);
  engine::Ref<RoomMenuController> self(this);
  tween::To<float>([fadingRef] { return fadingRef ? fadingRef->alpha : 0.0f; },
                   [fadingRef](float a) { if (fadingRef) fadingRef->alpha = a; }, 0.0f, duration)
      .OnComplete([self, fadingRef, showingRef, iconRef, duration, select] {
        if (!fadingRef || !showingRef) return;
        fadingRef->gameObject().SetActive(false);
        showingRef->gameObject().SetActive(true);
        showingRef->alpha = 0.0f;
        tween::To<float>([showingRef] { return showingRef ? showingRef->alpha : 1.0f; },
                         [showingRef](float a) { if (showingRef) showingRef->alpha = a; }, 1.0f, duration)
            .OnComplete([self, iconRef, select] {
              // Only the selecting run may write here. The old icon's fade runs alongside, and
              // without the select test its end could put the old icon back.
              if (select && self && iconRef) self->_selectedIcon = iconRef.Get();
            });
      });
}

}  // namespace tilvane::side_games
