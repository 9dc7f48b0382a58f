// A pass's ready-rewards popup: the golden rewards the player has passed without the golden ticket, summed
// per resource in the order they first appear, with the picture of the track's stage. It closes itself once
// the ticket is bought. The season pass and the reward pass each have their popup. Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "live_events/screens/SeasonPassRewardCardController.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class RectTransform;
}
namespace tilvane::storage {
class SeasonPassBaseData;
}

namespace tilvane::live_events {

class BaseSeasonPassManager;
class RewardPassManager;
class SeasonPassManager;

class BaseSeasonPassReadyRewardsPopupController : public ui::PopupController, public di::IInjectable {
 public:
  ~BaseSeasonPassReadyRewardsPopupController() override;
  void Inject(di::Injector& in) override;

  gui::RectTransform* container = nullptr;
  std::vector<engine::GameObject*> items;
  std::string cardSprite;

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

  // The golden Resource rewards of the steps below the pass's step, summed per type in first-seen order.
  static std::vector<app::ShopItem> ReadyRewards(BaseSeasonPassManager& pass);
  // The track's stage: 3 above step 27, 2 above 17, 1 above 8, else 0.
  static int PictureIndex(int step);
  const std::vector<SeasonPassRewardCardController*>& Cards() const { return _cards; }

 protected:
  virtual BaseSeasonPassManager& GetManager() = 0;
  void Start() override;
  void OnDestroy() override;

 private:
  void Release();
  SeasonPassRewardCardController::Factory* _rewardCardFactory = nullptr;
  std::vector<SeasonPassRewardCardController*> _cards;
  bool _subscribed = false;
  std::uint64_t _subscription = 0;
  storage::SeasonPassBaseData* _subscribedData = nullptr;
};

class SeasonPassReadyRewardsPopupController final : public BaseSeasonPassReadyRewardsPopupController {
 public:
  class Factory : public di::PlaceholderFactory<SeasonPassReadyRewardsPopupController*> {};
  void Inject(di::Injector& in) override;

 protected:
  BaseSeasonPassManager& GetManager() override;

 private:
  SeasonPassManager* _manager = nullptr;
};

class RewardPassReadyRewardsPopupController final : public BaseSeasonPassReadyRewardsPopupController {
 public:
  class Factory : public di::PlaceholderFactory<RewardPassReadyRewardsPopupController*> {};
  void Inject(di::Injector& in) override;

 protected:
  BaseSeasonPassManager& GetManager() override;

 private:
  RewardPassManager* _manager = nullptr;
};

}  // namespace tilvane::live_events
