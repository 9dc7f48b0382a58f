/*
 * Passes the mission leagues' requests on to the message manager and the rewards canvas, and notes
 * session-limit lifts in CoreMetaData. The three collaborators are injected as optional, so each
 * method tests the one it needs. Where one is absent, methods with a close callback call it at
 * once, so that a flow waiting for the screen to close still goes on, and the others do nothing.
 */
#include "app/composition/MissionLeagueScreens.h"

#include <typeindex>

#include "app/services/CoreMetaData.h"
#include "meta/flow/NewSquidGameActionHandler.h"
#include "meta/flow/SquidGameActionHandler.h"
#include "platform/di/Injector.h"
#include "ui/kit/RewardsCanvasController.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::app {

void MissionLeagueScreens::Inject(di::Injector& in) {
  in.Optional(_coreMetaData).Optional(_messages).Optional(_rewardsCanvas);
}

void MissionLeagueScreens::LiftActionSessionLimit(live_events::MissionLeagueGeneration generation) {
  if (!_coreMetaData) return;
  // The lift is stored as the type of the action handler: First lifts SquidGameActionHandler, any
  // other generation NewSquidGameActionHandler. typeid needs the complete class, hence the two
  // flow headers.
  _coreMetaData->ActionSessionLimitLifts.insert(generation == live_events::MissionLeagueGeneration::First
                                                    ? std::type_index(typeid(meta::SquidGameActionHandler))
                                                    : std::type_index(typeid(meta::NewSquidGameActionHandler)));
}

void MissionLeagueScreens::ShowShareInvitationMessageFailed() {
  if (_messages) _messages->Show(ui::UIMessage::ShowSquidGameShareInvitationMessageFailed);
}

void MissionLeagueScreens::ShowReferralCodeShareFailureMessage() {
  if (_messages) _messages->Show(ui::UIMessage::ShowReferralCodeShareFailureMessage);
}

void MissionLeagueScreens::ShowAllMissionsComplete(int score, std::function<void()> onClose) {
  if (!_messages) {
    // Runs before this method returns, so callers must be ready for the callback during the call
    // itself. The test matters because calling an empty std::function throws.
    if (onClose) onClose();
    return;
  }
  _messages->Show(ui::UIMessage::ShowSquidGameAllMissionsComplete, score, std::move(onClose));
}

void MissionLeagueScreens::ShowFinalRewardHelp(live_events::MissionLeagueGeneration generation, bool hasLotteryPrize,
                                               std::function<void()> onClose) {
  if (!_messages) {
    if (onClose) onClose();
    return;
  }
  _messages->Show(generation == live_events::MissionLeagueGeneration::First ? ui::UIMessage::ShowSquidGameFinalRewardHelp
                                                                             : ui::UIMessage::ShowNewSquidGameFinalRewardHelp,
                  hasLotteryPrize, std::move(onClose));
}

void MissionLeagueScreens::ShowRewards(const std::vector<ShopItem>& items, std::function<void()> onClose) {
  // Depends on the canvas alone, so rewards can appear even when the message manager is absent.
  if (!_rewardsCanvas) {
    if (onClose) onClose();
    return;
  }
  _rewardsCanvas->Create(items, std::move(onClose));
}

}  // namespace tilvane::app
