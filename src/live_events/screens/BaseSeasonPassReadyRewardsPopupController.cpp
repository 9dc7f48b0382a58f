/*
 * Shows the golden rewards a player has already reached but needs the ticket for, and closes
 * itself once the ticket is bought. Start subscribes to the purchase, makes one card for each
 * resource that ReadyRewards totals, and picks a picture by step. The data subscribed to is kept
 * so that Release can undo it from OnDestroy or the destructor.
 */
#include "live_events/screens/BaseSeasonPassReadyRewardsPopupController.h"

#include <algorithm>

#include "app/config/SeasonPassBaseConfigs.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"
#include "storage/SeasonPassBaseData.h"

namespace tilvane::live_events {

void BaseSeasonPassReadyRewardsPopupController::Inject(di::Injector& in) { in.Optional(_rewardCardFactory); }

BaseSeasonPassReadyRewardsPopupController::~BaseSeasonPassReadyRewardsPopupController() { Release(); }

// Totals are in the order each resource first appears on the track. A pass without a reward list
// or data gives an empty result.
std::vector<app::ShopItem> BaseSeasonPassReadyRewardsPopupController::ReadyRewards(BaseSeasonPassManager& pass) {
  std::vector<app::ShopItem> rewards;
  const app::RewardList* list = pass.GetRewardList();
  const storage::SeasonPassBaseData* data = pass.GetData();
  if (!list || !data) return rewards;
  // A negative index turns into a huge value here, so the size test below skips every step.
  const auto pack = static_cast<std::size_t>(pass.GetCurrentPackIndex());
  // The step may exceed the list: step 12 on a list of 10 counts 10 rewards.
  const int steps = std::min(data->SeasonPassStep(), static_cast<int>(list->reward.size()));
  for (int i = 0; i < steps; ++i) {
    const auto& golden = list->reward[static_cast<std::size_t>(i)].goldenRewards;
    if (pack >= golden.size()) continue;
    const app::RewardContent& reward = golden[pack];
    // Only plain resources can be summed into a card; other reward types are left out.
    if (reward.rewardType != app::RewardType::Resource || reward.resourceType == app::ResourceType::None) continue;
    // 100 of a resource at one step and 50 at a later one become a single item of 150.
    auto same = std::find_if(rewards.begin(), rewards.end(),
                             [&](const app::ShopItem& item) { return item.ResourceType == reward.resourceType; });
    if (same != rewards.end())
      same->Count += reward.amount;
    else
      rewards.push_back({reward.resourceType, reward.amount});
  }
  return rewards;
}

// Steps up to 8 give 0, 9 to 17 give 1, 18 to 27 give 2, and 28 onwards 3.
int BaseSeasonPassReadyRewardsPopupController::PictureIndex(int step) {
  if (step > 27) return 3;
  if (step > 17) return 2;
  if (step > 8) return 1;
  return 0;
}

void BaseSeasonPassReadyRewardsPopupController::Start() {
  BaseSeasonPassManager& pass = GetManager();
  if (storage::SeasonPassBaseData* data = pass.GetData()) {
    _subscribed = true;
    _subscribedData = data;
    // The event alone is not enough: the popup closes only if the flag now reads as purchased.
    _subscription = data->IsGoldenTicketPurchased.Add([this] {
      if (GetManager().GetData()->IsSeasonPassGoldenTicketPurchased()) ClosePopup();
    });
  }
  if (_rewardCardFactory) {
    for (const app::ShopItem& item : ReadyRewards(pass)) {
      SeasonPassRewardCardController* card = _rewardCardFactory->Create(item);
      if (!card) continue;
      if (container) card->transform().SetParent(&container->transform(), false);
      // Set after parenting, so the scale of 1 is relative to the container.
      card->transform().SetLocalScale({1, 1, 1});
      card->SetCard(cardSprite);
      _cards.push_back(card);
    }
  }
  const int picture = PictureIndex(pass.GetData() ? pass.GetData()->SeasonPassStep() : 0);
  // At most one picture stays active; if the list is too short for the index, none does.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i]) items[i]->SetActive(static_cast<int>(i) == picture);
}

void BaseSeasonPassReadyRewardsPopupController::OnDestroy() { Release(); }

// Uses the stored data and not GetManager, which is pure virtual by the time the base destructor
// runs. The flag makes the second call a no-op.
void BaseSeasonPassReadyRewardsPopupController::Release() {
  if (!_subscribed) return;
  _subscribed = false;
  _subscribedData->IsGoldenTicketPurchased.Remove(_subscription);
}

// The manager is bound without Optional because Start dereferences it through GetManager.
void SeasonPassReadyRewardsPopupController::Inject(di::Injector& in) {
  BaseSeasonPassReadyRewardsPopupController::Inject(in);
  in(_manager);
}
BaseSeasonPassManager& SeasonPassReadyRewardsPopupController::GetManager() { return *_manager; }

void RewardPassReadyRewardsPopupController::Inject(di::Injector& in) {
  BaseSeasonPassReadyRewardsPopupController::Inject(in);
  in(_manager);
}
BaseSeasonPassManager& RewardPassReadyRewardsPopupController::GetManager() { return *_manager; }

}  // namespace tilvane::live_events
