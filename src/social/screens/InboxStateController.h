// The inbox page of the task list: the lives team mates gave the player, one row per record of the player's
// team record (TeamStorageManager), and below them the hearts friends sent, one row per claimable heart.
//
// Accepting a record takes as many of its lives as the player is missing: a record with more stays with the
// rest, one that is emptied leaves the list. The changed team record is written first; only a written record
// adds the lives, so a failed write leaves the record where and as it was and shows "failedToClaimHearts".
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "social/screens/ReceiveLifeFromFriendRowController.h"
#include "teams/screens/LifeDonatedRecordController.h"

namespace tilvane::economy {
class LifeManager;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::teams {
class TeamStorageManager;
}
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::social {

class FriendHeartExchangeManager;

class InboxStateController final : public engine::Component, public di::IInjectable {
 public:
  engine::GameObject* helpedResourcesParent = nullptr;
  engine::GameObject* emptyText = nullptr;
  // Where the friends' hearts go; may be absent.
  engine::GameObject* friendHeartsParent = nullptr;

  void Inject(di::Injector& in) override;
  void Setup();
  void CheckEmptyTextShow();
  void OnAcceptButtonClicked(const teams::DonatedLifeRecordData& record, teams::LifeDonatedRecordController::Completion onSuccess);

 private:
  void ShowFriendHearts();
  bool HasDonatedLives() const;

  teams::TeamStorageManager* _teamStorageManager = nullptr;
  economy::LifeManager* _lifeManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  teams::LifeDonatedRecordController::Factory* _recordFactory = nullptr;
  FriendHeartExchangeManager* _heartExchangeManager = nullptr;
  ReceiveLifeFromFriendRowController::Factory* _heartRowFactory = nullptr;
};

}  // namespace tilvane::social
