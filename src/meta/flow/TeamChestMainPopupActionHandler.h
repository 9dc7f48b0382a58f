// Opens the team chest's main popup once per map visit for a team member who has entered the chest and
// not yet received it.
#pragma once
#include <cstdint>

#include "live_events/ActionHandler.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/PopupHandlerLookup.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TeamData.h"
#include "teams/TeamChestData.h"
#include "teams/TeamChestManager.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::meta {

// Joins six conditions in ShouldRun and, when run, passes the popup manager, the injected handlers
// and a handler's name to ShowPopupByName. The shown flag is only read here;
// TeamChestPopups::SetMainPopupShown sets it, so opening the popup does not by itself turn
// ShouldRun false. Inject has to come first, because both methods use the injected pointers
// without a null test.
class TeamChestMainPopupActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_teamChestManager)(_teamGeneralData)(_teamChestData)(_playerPrefsManager)(_metaSceneData)(_popupManager)(_popupHandlers); }

  bool ShouldRun() override { const storage::TeamData& teamData = *_playerPrefsManager->TeamData;
    return _teamChestManager->CheckEventActivation() && _teamGeneralData->IsInTeam() && !_metaSceneData->IsTeamChestMainPopupShown &&
           teamData.HasEnteredTeamChest() && _teamChestData->HasSavedData && !teamData.HasReceivedTeamChest(); }
  std::int32_t GetPriority() override { return 1; }

 protected:
  void OnRun() override {
    // The compiler does not tie this string to the class, so a rename of TeamChestMainPopupHandler
    // needs this text looked at as well.
    ShowPopupByName(*_popupManager, _popupHandlers, "TeamChestMainPopupHandler");
  }

 private:
  teams::TeamChestManager* _teamChestManager = nullptr;
  teams::TeamGeneralData* _teamGeneralData = nullptr;
  teams::TeamChestData* _teamChestData = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  PopupManager* _popupManager = nullptr;
  std::vector<PopupHandler*> _popupHandlers;
};

}  // namespace tilvane::meta
