/*
 * Passes each screen request to one of two optional UI objects; without its target a message is
 * dropped, while a rewards request still reports itself closed.
 */
#include "app/composition/RaceScreens.h"

#include "platform/di/Injector.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::app {

void RaceScreens::Inject(di::Injector& in) { in.Optional(_messages).Optional(_rewardsCanvas); }

void RaceScreens::ShowRewards(const std::vector<ShopItem>& items, std::function<void()> onClosed) {
  if (!_rewardsCanvas) {
    // Without this call a caller waiting for the close would never continue.
    if (onClosed) onClosed();
    return;
  }
  _rewardsCanvas->Create(items, std::move(onClosed));
}

void RaceScreens::ShowCatNoInternetConnection() {
  if (_messages) _messages->Show(ui::UIMessage::ShowCatNoInternetConnection);
}

void RaceScreens::ShowOpponentNotFoundInInstantShowDown() {
  if (_messages) _messages->Show(ui::UIMessage::ShowOpponentNotFoundInInstantShowDown);
}

}  // namespace tilvane::app
