/*
 * Keeps the selection flag and the tick together, and turns the entry into a faded one that takes
 * no press. The press itself is bound by whoever takes the button from GetButton.
 */
#include "social/screens/SendOrReceiveLiveFriendPresenter.h"

#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"

namespace tilvane::social {

void SendOrReceiveLiveFriendPresenter::Select() {
  _selected = true;
  if (tickObject != nullptr) tickObject->SetActive(true);
}

void SendOrReceiveLiveFriendPresenter::Deselect() {
  _selected = false;
  if (tickObject != nullptr) tickObject->SetActive(false);
}

void SendOrReceiveLiveFriendPresenter::SetFriendName(const std::string& name) {
  if (friendName != nullptr) friendName->SetPlainText(name);
}

// One-way: nothing in this class sets isActive back to true. The selection is left alone, so a
// friend selected earlier still reports IsSelected.
void SendOrReceiveLiveFriendPresenter::SetupAsDeActive() {
  for (gui::Image* image : {friendAvatar, tickImage, tickBoxImage, backgroundImage})
    if (image != nullptr) gui::DOFade(*image, DeactivatedAlpha, DeactivateSeconds);
  if (friendName != nullptr) gui::DOFade(*friendName, DeactivatedAlpha, DeactivateSeconds);
  if (selectFriendButton != nullptr) selectFriendButton->interactable = false;
  isActive = false;
}

}  // namespace tilvane::social
