/*
 * Fills the popup when it starts: first the leaderboard rows, then the ticket count, and last the
 * tutorial, which needs the first row to point at. Each part is skipped when the objects it uses
 * are absent.
 */
#include "meta/flow/NLMainPopupController.h"

#include <string>

#include "app/services/Utils.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "live_events/ticket_leaderboard/NLTicketManager.h"
#include "meta/flow/TutorialManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"

namespace tilvane::meta {

void NLMainPopupController::Inject(di::Injector& in) {
  in.Optional(_nlManager).Optional(_tickets).Optional(_recordFactory).Optional(_tutorialManager).Optional(_prefs);
}

void NLMainPopupController::Start() {
  // The rows must be made before the tutorial check, because it reads _records.
  ShowRecords();
  if (ticketText != nullptr && _tickets != nullptr) {
    // Reads as current over maximum: 3 tickets of 5 gives "3/5". It is written once here and not
    // refreshed by this class.
    ticketText->SetText(std::to_string(_tickets->GetNumberOfCurrentTickets()) + "/" + std::to_string(_tickets->MaxTickets()));
  }
  if (_tutorialManager == nullptr || _tutorialManager->IsInTutorial() || !_tutorialManager->HasNLTutorial()) return;
  // The tutorial takes references to all four, so a missing one means it does not start.
  if (recordsContainer == nullptr || ticketBar == nullptr || playButton == nullptr || _records.empty()) return;
  _tutorialManager->StartNLTutorial(*recordsContainer, *_records.front(), *ticketBar, *playButton);
}

void NLMainPopupController::ShowRecords() {
  if (recordsContainer == nullptr || _recordFactory == nullptr || _nlManager == nullptr) return;
  std::vector<live_events::LeaderboardUserData> rows = _nlManager->GetMixedRecords();
  if (rows.empty()) {
    if (auto self = _nlManager->GetSelfRecord()) {
      rows.push_back(*self);
    } else if (_prefs != nullptr) {
      // Before the first scores come: the player's own row, with no place and no medals yet.
      live_events::LeaderboardUserData own;
      own.IsOwnerRecord = true;
      own.UserName = _prefs->SettingsData->PlayerName();
      rows.push_back(own);
    }
  }
  for (const live_events::LeaderboardUserData& data : rows) {
    live_events::LeaderboardRecordController* row = _recordFactory->Create();
    // A row that could not be made is left out, so _records holds no nulls and front() can be
    // dereferenced once the list is not empty.
    if (row == nullptr) continue;
    app::Utils::ChangeItemParent(row->transform(), recordsContainer->transform());
    row->Setup(data, nullptr, "", -1, false);
    _records.push_back(row);
  }
}

}  // namespace tilvane::meta
