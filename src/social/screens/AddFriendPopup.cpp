/*
 * Gives the code field a press action that closes this popup, held through a Ref so that it does
 * nothing once the popup is gone.
 */
#include "social/screens/AddFriendPopup.h"

#include "platform/engine/Object.h"
#include "social/screens/AddFriendCodeController.h"

namespace tilvane::social {

void AddFriendPopup::Start() {
  if (addFriendCodeController == nullptr) return;
  const engine::Ref<AddFriendPopup> self(this);
  addFriendCodeController->Setup([self] {
    if (AddFriendPopup* popup = self.Get()) popup->ClosePopup();
  });
}

}  // namespace tilvane::social
