#include "ui/kit/AvatarController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/WidgetTweens.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void AvatarController::Inject(di::Injector& in) {
  in.Arg(_controlData).Arg(_onClick).Arg(_avatar);
  in.Optional(_uiEventManager);
  if (image != nullptr) image->sprite = "Avatar/" + std::to_string(_avatar.avatarId);
  if (notifBadge != nullptr) notifBadge->SetActive(_controlData.hasNotif);
  if (lockIcon != nullptr) lockIcon->SetActive(false);
  if (selectedFrame != nullptr) selectedFrame->SetActive(false);
  auto click = [this] {
    if (_onClick) _onClick(_avatar.avatarId, this);
  };
  if (_uiEventManager != nullptr)
    _uiEventManager->SetButtonListener(button, click, true, 0.5f);
  else if (button != nullptr)
    button->onClick.Add(click);
}

void AvatarController::SetAsSelectedAvatar(bool performAnimation) {
  _selected = true;
  if (selectedFrame == nullptr) return;
  selectedFrame->SetActive(true);
  if (performAnimation) {
    selectedFrame->transform().SetLocalScale({0.8f, 0.8f, 1.0f});
    gui::DOScale(selectedFrame->transform(), 1.0f, 0.2f);
  }
}

void AvatarController::SetAsUnselectAvatar() {
  _selected = false;
  if (selectedFrame != nullptr) selectedFrame->SetActive(false);
}

void AvatarController::SetLocked(bool locked) {
  if (lockIcon != nullptr) lockIcon->SetActive(_controlData.hasLock && locked);
}

}  // namespace tilvane::ui
