/*
 * Hands a claim's items and closing callback to the rewards canvas factory bound under the
 * settings' id.
 */
#include "teams/screens/TeamsTournamentRewardsCanvas.h"

#include "platform/di/Injector.h"
#include "ui/settings/SettingsTemplates.h"

namespace tilvane::teams {

void TeamsTournamentRewardsCanvas::Inject(di::Injector& in) {
  in.OptionalWithId(ui::SettingsTemplates::GiftCodeRewardsId, _rewardsCanvas);
}

void TeamsTournamentRewardsCanvas::ShowRewards(std::vector<app::ShopItem> items, std::function<void()> onClosed) {
  if (!_rewardsCanvas) {
    // Runs the callback at once, so a caller waiting for the close still goes on.
    if (onClosed) onClosed();
    return;
  }
  _rewardsCanvas->Create(std::move(items), std::move(onClosed));
}

}  // namespace tilvane::teams
