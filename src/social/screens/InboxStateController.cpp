/*
 * Fills the inbox from two sources and claims donated lives against the player's life limit. Setup
 * builds the donated-life rows from team data already held, then asks the heart exchange for
 * friends' hearts, whose rows appear when its callback runs. A press on a donated row comes back
 * to OnAcceptButtonClicked, which edits a copy of the team record, writes it, and touches the
 * lives and the row only in the success callback.
 */
#include "social/screens/InboxStateController.h"

#include <algorithm>
#include <vector>

#include "economy/shop/LifeManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "social/FriendHeartExchangeManager.h"
#include "social/screens/SocialScreenHelpers.h"
#include "teams/state/TeamStorageManager.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::social {
void InboxStateController::Inject(di::Injector& in) {
  in.Optional(_teamStorageManager).Optional(_lifeManager).Optional(_uiEventManager).Optional(_uiMessageManager);
  in.Optional(_recordFactory).Optional(_heartExchangeManager).Optional(_heartRowFactory);
}

// Asks for fetched team data first, so that Setup reads the donated lives only once there is a
// record to read.
bool InboxStateController::HasDonatedLives() const {
  return _teamStorageManager != nullptr && _teamStorageManager->HasFetchedTeamData() &&
         !_teamStorageManager->GetTeamGeneralServerData().donatedLives.empty();
}

void InboxStateController::Setup() {
  ClearRows(helpedResourcesParent);
  if (emptyText != nullptr) emptyText->SetActive(false);
  if (HasDonatedLives() && _recordFactory != nullptr && helpedResourcesParent != nullptr) {
    const engine::Ref<InboxStateController> self(this);
    for (const teams::DonatedLifeRecordData& record : _teamStorageManager->GetTeamGeneralServerData().donatedLives) {
      teams::LifeDonatedRecordController* row = _recordFactory->Create(
          [self](const teams::DonatedLifeRecordData& accepted, teams::LifeDonatedRecordController::Completion onSuccess) {
            if (InboxStateController* me = self.Get()) me->OnAcceptButtonClicked(accepted, std::move(onSuccess));
          },
          record);
      AdoptRow(*row, *helpedResourcesParent);
    }
  } else if (emptyText != nullptr) {
    emptyText->SetActive(true);
  }
  ShowFriendHearts();
}

void InboxStateController::ShowFriendHearts() {
  if (_heartExchangeManager == nullptr || _heartRowFactory == nullptr || friendHeartsParent == nullptr) return;
  // Old rows go before the request, so no outdated heart can be pressed while it runs.
  ClearRows(friendHeartsParent);
  const engine::Ref<InboxStateController> self(this);
  _heartExchangeManager->CacheClaimableHeartsAndHeartRequests([self] {
    InboxStateController* me = self.Get();
    if (me == nullptr || me->friendHeartsParent == nullptr) return;
    // Cleared a second time because two requests may overlap: if Setup runs twice, the first
    // answer adds its rows and the second would otherwise add the same hearts again below them.
    ClearRows(me->friendHeartsParent);
    for (const FriendHeartExchangeManager::Pair& heart : me->_heartExchangeManager->CachedClaimableHearts()) {
      if (!heart.channelMessage) continue;
      ReceiveLifeFromFriendRowController* row = me->_heartRowFactory->Create();
      AdoptRow(*row, *me->friendHeartsParent);
      row->Setup(heart.channelMessage->SenderId, heart.channelMessage->MessageId, heart.channelMessage->Username, "");
    }
  });
}

void InboxStateController::CheckEmptyTextShow() {
  if (emptyText == nullptr) return;
  const bool empty = _teamStorageManager == nullptr || _teamStorageManager->GetTeamGeneralServerData().donatedLives.empty();
  emptyText->SetActive(empty);
}

void InboxStateController::OnAcceptButtonClicked(const teams::DonatedLifeRecordData& record,
                                                 teams::LifeDonatedRecordController::Completion onSuccess) {
  if (_lifeManager == nullptr || _teamStorageManager == nullptr) return;
  const int max = _lifeManager->GetMaximumLife();
  const int current = _lifeManager->GetCurrentLives();
  // Infinite life counts as full, whatever the current number. This refusal comes before
  // StartLoading, so it has no overlay to end.
  if (current >= max || _lifeManager->HasInfiniteLife.Value()) {
    if (_uiMessageManager != nullptr) _uiMessageManager->Show(ui::UIMessage::ShowCantClaimHeartCuzOfFullLives);
    return;
  }
  if (_uiEventManager != nullptr) _uiEventManager->StartLoading();

  // The written record is a copy: the local one changes only when the server has taken it.
  teams::TeamGeneralServerData changed = _teamStorageManager->GetTeamGeneralServerData();
  auto& records = changed.donatedLives;
  // The row's record is found by its content, the last equal one, as rows hold copies.
  const auto found = std::find(records.rbegin(), records.rend(), record);
  // At least 1, since full lives returned above.
  const int missing = max - current;
  teams::DonatedLifeRecordData left = record;
  int taken = 0;
  // With a maximum of 5 and 3 lives, 2 are missing: a record of 4 gives 2 and stays with 2, while
  // a record of 2 or fewer is used up and erased.
  if (record.donatedCount > missing) {
    taken = missing;
    left.donatedCount = record.donatedCount - missing;
    if (found != records.rend()) found->donatedCount = left.donatedCount;
  } else {
    taken = record.donatedCount;
    left.donatedCount = 0;
    // A reverse iterator's base() points one element further on, so it is advanced first. With
    // three records and a match on the last, found.base() is the end, while
    // std::next(found).base() is that last record.
    if (found != records.rend()) records.erase(std::next(found).base());
  }

  const engine::Ref<InboxStateController> self(this);
  // The managers are captured on their own, so the lives are added and the overlay ends even if
  // the page closes during the write.
  economy::LifeManager* lives = _lifeManager;
  ui::UIEventManager* events = _uiEventManager;
  ui::UIMessageManager* messages = _uiMessageManager;
  _teamStorageManager->WriteTeamData(
      std::move(changed),
      [self, lives, events, taken, left, onSuccess = std::move(onSuccess)] {
        lives->ChangeLivesCount(taken, true);
        // The row gets the remainder and decides itself whether to stay; the empty text is checked
        // afterwards, against the record as written.
        if (onSuccess) onSuccess(left);
        if (InboxStateController* me = self.Get()) me->CheckEmptyTextShow();
        if (events != nullptr) events->FinishLoading();
      },
      [events, messages] {
        // Neither the lives nor onSuccess is touched here, so the row keeps its full count and can
        // be pressed again.
        if (messages != nullptr) messages->Show(ui::UIMessage::ShowFailedToClaimHearts);
        if (events != nullptr) events->FinishLoading();
      });
}

}  // namespace tilvane::social
