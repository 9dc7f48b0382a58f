/*
 * Runs the shared entry steps, a ban check, the shown mark and a name request, then lets the
 * derived state open its popup at once or after a delay.
 */
#include "meta/flow/SquidGameState.h"

#include "app/services/CoroutineHandler.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/NewSquidGameMetaManager.h"
#include "meta/flow/SquidGameMetaManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "storage/UserData.h"

namespace tilvane::meta {

void SquidGameStateBase::Initialize() {
  if (_playerPrefsManager->UserData->IsBannedFromLeaderBoard()) return;
  // Marked before the name is asked for, so the mark stands while that popup is open. A banned
  // player returns earlier and leaves it unset.
  MarkShown();
  if (!_playerPrefsManager->SettingsData->PlayerName().empty()) {
    OpenPopup();
    return;
  }
  NameInputPopupController* nameInput = _nameInputFactory->Create(NameInputType::Player, false, true);
  nameInput->Closed.Add([this] { OpenPopup(); });
}

void SquidGameState::MarkShown() { _metaSceneData->IsSquidGameShown = true; }
void SquidGameState::OpenPopup() { _metaManager->OpenPopup(); }

void NewSquidGameState::MarkShown() { _metaSceneData->IsNewSquidGameShown = true; }
void NewSquidGameState::OpenPopup() {
  _coroutineHandler->ActionAfterDelay([this] { _metaManager->OpenPopup(); }, OpenDelayFrames);
}

}  // namespace tilvane::meta
