/*
 * Awake adds up the golden track's rewards once and writes the labels from those sums, so the
 * dependencies have to be injected by then. Start then binds the preview button and subscribes to
 * the ticket flag and the shop's reward events. One flag for the ticket and one for the shop
 * record whether the subscriptions are held, which lets disable, destroy and the destructor call
 * the same release methods in turn. The ticket subscription lasts until destruction, while the
 * shop ones go with each disable and come back on enable.
 */
#include "ui/kit/BaseSeasonPassPurchasePopupController.h"

#include <string>
#include <vector>

#include "app/config/SeasonPassBaseConfigs.h"
#include "app/services/Utils.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopManager.h"
#include "live_events/season_pass/IPassPopupHost.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "storage/SeasonPassBaseData.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {
namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(gui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

std::string Times(int count) { return "x" + std::to_string(count); }

}  // namespace

void BaseSeasonPassPurchasePopupController::Inject(di::Injector& in) {
  in.Optional(_uiEventManager)
      .Optional(_shopManager)
      .Optional(_shopData)
      .Optional(_seasonPassManager)
      .Optional(_rewardPassManager)
      .Optional(_host);
}

BaseSeasonPassPurchasePopupController::~BaseSeasonPassPurchasePopupController() {
  Release();
  UnsubscribeShopFades();
}

// Subscribing and releasing both resolve the pass here, so isRewardPass has to be set before Awake
// and stay unchanged while the ticket subscription is held.
live_events::BaseSeasonPassManager* BaseSeasonPassPurchasePopupController::Pass() const {
  if (isRewardPass) return _rewardPassManager;
  return _seasonPassManager;
}

void BaseSeasonPassPurchasePopupController::Awake() {
  // Counted when made, so the totals are there before the first frame.
  CountTotals();
  SetupTexts();
}

void BaseSeasonPassPurchasePopupController::CountTotals() {
  live_events::BaseSeasonPassManager* pass = Pass();
  // The sums are added onto the members, so a second run would double them; the flag is set only
  // once a pass with a config is there.
  if (_counted || !pass || !pass->GetConfig()) return;
  _counted = true;
  _packIndex = pass->GetUserPackIndex();
  _totalMaxLivesCount = pass->GetConfig()->seasonPassMaxLifeLimit;
  const app::RewardList* list = pass->GetRewardList();
  if (!list) return;
  // A negative index turns into a huge unsigned value in this cast, so the bounds check in the
  // loop skips every step and the totals stay at zero.
  const auto pack = static_cast<std::size_t>(pass->GetCurrentPackIndex());
  using R = app::ResourceType;
  for (const app::StepReward& step : list->reward) {
    if (pack >= step.goldenRewards.size()) continue;
    const app::RewardContent& reward = step.goldenRewards[pack];
    if (reward.rewardType == app::RewardType::Scenario || reward.rewardType == app::RewardType::LifeLimitIncrease)
      continue;
    // A chest counts as one whatever its amount: one with amount 3 adds 1 here.
    if (reward.rewardType == app::RewardType::Chest) ++_totalChests;
    switch (reward.resourceType) {
      case R::Coin: _totalCoins += reward.amount; break;
      case R::Star: _totalStars += reward.amount; break;
      // Six kinds share one sum by amount: 2 hammers and 3 rainbow power-ups show as x5.
      case R::HammerBooster:
      case R::HandBooster:
      case R::LineBlastBooster:
      case R::RainbowPowerUp:
      case R::BombBlasterPowerUp:
      case R::DoubleRocketPowerUp: _totalResourceItems += reward.amount; break;
      case R::InfiniteLife:
      case R::InfiniteRainbow:
      case R::InfiniteBombBlaster:
      case R::InfiniteDoubleRocket: _totalInfiniteMinutes += reward.amount; break;
      case R::ExtraMoveBooster: _totalExtraMoveCount += reward.amount; break;
      default: break;
    }
  }
}

void BaseSeasonPassPurchasePopupController::SetupTexts() {
  live_events::BaseSeasonPassManager* pass = Pass();
  if (!pass || !pass->GetConfig()) return;
  const auto& packs = pass->GetConfig()->packs;
  // The discount stays 0, and the badge hidden, without a shop manager or with a pack index
  // outside the list.
  int discount = 0;
  if (_shopManager && _packIndex >= 0 && _packIndex < static_cast<int>(packs.size()))
    discount = _shopManager->GetPackageWithId(packs[static_cast<std::size_t>(_packIndex)].packageId).DiscountPercentage;
  Show(discountBadge, discount > 0);
  SetText(discountText, "-" + std::to_string(discount) + "%");
  Show(coinsRow, _totalCoins >= 1);
  SetText(numberOfCoinsText, Times(_totalCoins));
  Show(starsRow, _totalStars >= 1);
  SetText(numberOfStarsText, Times(_totalStars));
  SetText(numberOfChestText, Times(_totalChests));
  SetText(numberOfItemsText, Times(_totalResourceItems));
  SetText(totalInfiniteMinutesText, app::Utils::GetInfiniteAmountText(_totalInfiniteMinutes));
  Show(extraMoveRow, _totalExtraMoveCount >= 1);
  SetText(numberOfExtraMoveText, Times(_totalExtraMoveCount));
  // Lives are not summed from the rewards: the count keeps its initial 5, while the maximum comes
  // from the pass's config.
  SetText(numberOfLivesText, std::to_string(_totalLivesCount));
  SetText(numberOfMaxLivesText, std::to_string(_totalMaxLivesCount));
  SetText(numberOfMaxLivesTextIcon, std::to_string(_totalMaxLivesCount));
}

void BaseSeasonPassPurchasePopupController::Start() {
  _started = true;
  if (previewButton && _uiEventManager)
    _uiEventManager->SetButtonListener(previewButton, [this] { PreviewMapObjects(); });
  if (live_events::BaseSeasonPassManager* pass = Pass(); pass && pass->GetData()) {
    _ticketSubscribed = true;
    _ticketSubscription = pass->GetData()->IsGoldenTicketPurchased.Add([this] {
      // The event carries no value, so the purchase flag is read again before closing.
      if (Pass()->GetData()->IsSeasonPassGoldenTicketPurchased()) ClosePopup();
    });
  }
  SubscribeShopFades();
}

void BaseSeasonPassPurchasePopupController::PreviewMapObjects() {
  live_events::BaseSeasonPassManager* pass = Pass();
  ClosePopup();
  if (!_host || !pass || !pass->GetConfig()) return;
  const app::SeasonPassBaseConfigs& config = *pass->GetConfig();
  std::vector<int> tasks;
  for (const auto& detail : config.scenarioDetails) tasks.push_back(detail.scenarioNumber);
  // The callback runs after this popup has been told to close, so it captures a copy of the host
  // pointer and not the popup.
  live_events::IPassPopupHost* host = _host;
  host->PreviewMapRewards(tasks, config.seasonPassInitialScenario.scenarioTitle, std::nullopt, config.previewZoom,
                          [host] { host->ShowSeasonPassPopup(true); });
}

void BaseSeasonPassPurchasePopupController::OnEnable() { SubscribeShopFades(); }
void BaseSeasonPassPurchasePopupController::OnDisable() { UnsubscribeShopFades(); }
void BaseSeasonPassPurchasePopupController::OnDestroy() {
  Release();
  UnsubscribeShopFades();
}

void BaseSeasonPassPurchasePopupController::Release() {
  // Destroy and the destructor both come here; the cleared flag keeps a second call from touching
  // the pass.
  if (!_ticketSubscribed) return;
  _ticketSubscribed = false;
  Pass()->GetData()->IsGoldenTicketPurchased.Remove(_ticketSubscription);
}

void BaseSeasonPassPurchasePopupController::SubscribeShopFades() {
  // An enable before Start is ignored, since Start subscribes itself; the second flag keeps Start
  // and a later enable from adding the handlers twice.
  if (!_started || _shopSubscribed || !_shopData) return;
  _shopSubscribed = true;
  _beforeRewardSubscription = _shopData->OnBeforeRewardGivePurchase.Add([this] {
    if (auto* ui = GetPopupUIController()) ui->FadeOut();
  });
  _postRewardSubscription = _shopData->OnPostRewardGivePurchase.Add([this](const app::ShopPackage&, bool) {
    if (auto* ui = GetPopupUIController()) ui->FadeIn();
  });
}

void BaseSeasonPassPurchasePopupController::UnsubscribeShopFades() {
  if (!_shopSubscribed) return;
  _shopSubscribed = false;
  _shopData->OnBeforeRewardGivePurchase.Remove(_beforeRewardSubscription);
  _shopData->OnPostRewardGivePurchase.Remove(_postRewardSubscription);
}

}  // namespace tilvane::ui
