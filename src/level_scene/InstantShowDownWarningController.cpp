/*
 * Fills a leave-warning card from two sources: the saved showdown record supplies the names and
 * avatars, and the level's session data supplies the count of explosives. Inject must run before
 * SetupWarning, because the count reads the session container. Each widget may be left unset by
 * the template, and its part of the card is then skipped.
 */
#include "level_scene/InstantShowDownWarningController.h"

#include <string>

#include "board/model/core/CollectiveItemsData.h"
#include "board/model/core/SessionDataContainer.h"
#include "social/IProfileAvatars.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "platform/di/Injector.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "storage/InstantShowDownData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::level {

void InstantShowDownWarningController::Inject(di::Injector& in) {
  BaseWarningController::Inject(in);
  // Prefs and avatars are optional and are null-checked where they are used; the session container
  // is required and is not.
  in(_manager)(_sessionDataContainer).Optional(_playerPrefs).Optional(_profileAvatars);
}

void InstantShowDownWarningController::SetupWarning() {
  storage::InstantShowDownData* duel = _playerPrefs != nullptr ? _playerPrefs->InstantShowDownData : nullptr;
  if (duel != nullptr) {
    const storage::BotData& rival = duel->InstantShowDownBotData();
    const storage::InstantShowDownPlayerData& player = duel->PlayerRecord();
    ShowDuellist(opponentNameText, opponentAvatar, rival.displayName, rival.avatarUrl);
    ShowDuellist(playerNameText, playerAvatar, player.displayName, player.avatarUrl);
  }
  // The duellists are already placed here, so a card without this text still shows them.
  if (explosivesText == nullptr) return;
  live_events::CollectedPieces explosives;
  for (const auto& [kind, amount] : _sessionDataContainer->GetData<board::CollectiveItemsData>().NumberOfCollectedExplosives) {
    // The count takes pieces keyed by plain number, so each explosive kind is passed as its enum
    // value.
    explosives.emplace(static_cast<std::int32_t>(kind), amount);
  }
  explosivesText->SetText(std::to_string(live_events::InstantShowDownManager::GetCollectedExplosivesCount(explosives)));
}

void InstantShowDownWarningController::ShowDuellist(gui::Text* nameText, gui::Image* avatar, const std::string& name,
                                                    const std::string& avatarUrl) {
  if (nameText != nullptr) nameText->SetText(name);
  if (avatar != nullptr && _profileAvatars != nullptr) _profileAvatars->SetupProfileAvatar(*avatar, avatarUrl);
}

}  // namespace tilvane::level
