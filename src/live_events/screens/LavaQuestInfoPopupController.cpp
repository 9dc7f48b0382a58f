/*
 * Fills the rules' texts once, in Start, from the match's config and the player's segment; without
 * a manager they stay as the template has them.
 */
#include "live_events/screens/LavaQuestInfoPopupController.h"

#include <exception>

#include "app/config/LavaQuestConfigs.h"
#include "app/text/StringDatabase.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "live_events/screens/MissionLeagueScreenText.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"
#include "platform/text/Format.h"

namespace tilvane::live_events {

void LavaQuestInfoPopupController::Inject(di::Injector& in) {
  LiveEventInfoPopupController::Inject(in);
  in.Optional(_manager).Optional(_text);
}

void LavaQuestInfoPopupController::Start() {
  if (_manager == nullptr) return;
  // The player is counted with the bots: 99 bots make a match of 100.
  if (playerNumberText)
    playerNumberText->SetText(text::Format(MissionLeagueText(_text, playerNumberLocalizedString), _manager->Config().botsCount + 1));
  std::string pool;
  try {
    // Read before either reward text is set, so a throw leaves both untouched, while the player
    // number is already written.
    pool = text::FormatNumber(static_cast<std::int64_t>(_manager->SegmentConfig().rewardCount));
  } catch (const std::exception&) {
    return;  // a run without a segment for the player: no pool to tell
  }
  if (rewardTextDesc) rewardTextDesc->SetText(text::Format(MissionLeagueText(_text, rewardLocalizedString), pool));
  if (rewardAmountText) rewardAmountText->SetText(pool);
}

}  // namespace tilvane::live_events
