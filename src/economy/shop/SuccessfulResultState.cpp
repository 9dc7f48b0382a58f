/*
 * Turns a validated purchase into goods in one pass through Enter: the goods are worked out, the
 * balances and token are written together, and then come the pass, offer, reporting and figures.
 * The order matters, since a step after the write may fail without undoing it. Hook calls, reports
 * and figures run through Guarded, which logs an error and goes on. The closing notice and the
 * caller's callback wait in a closure that the rewards screen receives, or that runs at once
 * without a screen.
 */
#include "economy/shop/SuccessfulResultState.h"

#include <algorithm>
#include <exception>

#include "app/config/BuildConfigs.h"
#include "app/services/LogHelper.h"
#include "economy/shop/IAPManager.h"
#include "economy/shop/IEconomyAnalytics.h"
#include "economy/shop/IEconomyUI.h"
#include "economy/shop/IShopFeatureHooks.h"
#include "economy/shop/ISquidGameMissions.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopData.h"
#include "platform/di/Injector.h"
#include "server/DDADataManager.h"
#include "storage/AnalyticsData.h"
#include "storage/DDAContextData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::economy {
namespace {

using app::PackageType;
using app::ResourceType;

// The figures and reports after the goods: none of them may stop the purchase.
template <class F>
void Guarded(const char* what, F&& step) {
  // Only exceptions derived from std::exception are caught, and whatever the step had changed
  // before it threw stays changed.
  try {
    step();
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[SuccessfulResultState]: ") + what + " failed: " + e.what());
  }
}

}  // namespace

void SuccessfulResultState::Inject(di::Injector& in) {
  // Enter uses the resource manager without a null check, so it is the one required service.
  in(_resourceManager)
      .Optional(_buildConfigs)
      .Optional(_shopData)
      .Optional(_iapManager)
      .Optional(_playerPrefsManager)
      .Optional(_ddaDataManager)
      .Optional(_ui)
      .Optional(_hooks)
      .Optional(_analytics)
      .Optional(_squidGameMissions);
}

std::vector<app::ShopItem> SuccessfulResultState::Goods(const app::ShopPackage& package, PackageType type,
                                                        int coinCoefficient) {
  // Works on a copy, so the package keeps its listed counts: 500 coins at coefficient 2 become
  // 1000 here, while a coefficient of 1 or less changes nothing.
  std::vector<app::ShopItem> goods = package.Items;
  if (type == PackageType::Coin && coinCoefficient > 1)
    for (app::ShopItem& item : goods)
      if (item.ResourceType == ResourceType::Coin) item.Count *= coinCoefficient;
  return goods;
}

void SuccessfulResultState::Enter(const app::ShopPackage& package, PackageType type, const std::string& purchaseToken,
                                  std::function<void()> onDone) {
  if (_shopData) _shopData->OnBeforeRewardGivePurchase.Invoke();
  int coefficient = 1;
  // If the check throws, the coefficient stays 1 and the coins are given undoubled.
  if (_hooks && type == PackageType::Coin) Guarded("the double-coin check", [&] { coefficient = _hooks->DoubleCoinCoefficient(); });
  const bool doubled = type == PackageType::Coin && coefficient > 1;
  std::vector<app::ShopItem> goods = Goods(package, type, coefficient);
  // The pass's ticket is the pass's to record; the other goods are the player's balances.
  std::vector<app::ShopItem> balances;
  std::ranges::copy_if(goods, std::back_inserter(balances), [](const app::ShopItem& item) {
    return item.ResourceType != ResourceType::SeasonPassGoldenTicket && item.ResourceType != ResourceType::RewardPassGoldenTicket;
  });
  // The goods and their token in one write: from here on a restart never grants this purchase again.
  _resourceManager->GrantPurchasedItems(balances, purchaseToken);
  // Consumed only after the write: an interruption between the two leaves the goods given and the
  // token recorded, not a consumed purchase without goods.
  if (_iapManager && !purchaseToken.empty()) _iapManager->Consume(purchaseToken);

  const bool seasonTicket = type == PackageType::SeasonPassGoldenTicket;
  const bool rewardTicket = type == PackageType::MiniSeasonPassGoldenTicket;
  if (seasonTicket || rewardTicket) {
    if (_hooks) Guarded("the pass's ticket", [&] { _hooks->OnPurchaseGoldenTicket(package, rewardTicket); });
    if (_shopData) (seasonTicket ? _shopData->IsSeasonPassPurchase : _shopData->IsRewardPassPurchase) = true;
    // Added after balances was filled, so this ticket is shown but not credited as a balance.
    goods.push_back({ResourceType::SeasonPassGoldenTicket, 1});
  }
  if (_hooks && type == PackageType::FashionOffer) Guarded("the fashion offer", [&] { _hooks->RevokeFashionOffer(); });
  if (_hooks && type == PackageType::Wardrobe) Guarded("the outfit", [&] { _hooks->OnOutfitPurchased(package.UniqueId); });
  if (_analytics) Guarded("the purchase report", [&] { _analytics->Purchase(package, purchaseToken); });
  Guarded("the purchase figures", [&] { UpdatePurchaseFigures(package, type); });
  if (_squidGameMissions)
    Guarded("the league missions", [&] {
      _squidGameMissions->CountPurchase(package.HasDiscount ? package.DiscountedPrice : package.Price);
      if (type == PackageType::ProgressiveDiscountedPackage) _squidGameMissions->CountProgressiveDiscountPurchase();
    });

  // Holds its own copy of the package, because the reference given to Enter may be gone by the
  // time the rewards are claimed.
  auto finish = [this, package, doubled, onDone = std::move(onDone)] {
    if (_shopData) Guarded("the post-purchase notice", [&] { _shopData->OnPostRewardGivePurchase.Invoke(package, doubled); });
    // Outside the guard above, so a failing listener of the notice does not keep the caller from
    // being told.
    if (onDone) onDone();
  };
  if (_ui) {
    _ui->ShowPurchaseRewards(goods, std::move(finish));
  } else {
    finish();
  }
}

void SuccessfulResultState::UpdatePurchaseFigures(const app::ShopPackage& package, PackageType type) {
  if (_playerPrefsManager == nullptr) return;
  // A price of 100 discounted to 70 counts as 70 in the amounts below, while the value figures
  // take package.value whatever the discount.
  const int paid = package.HasDiscount ? package.DiscountedPrice : package.Price;
  storage::AnalyticsData& data = *_playerPrefsManager->AnalyticsData;
  data.SetIsFirstPurchaseDone(true);
  data.SetUserPurchaseFrequency(data.UserPurchaseFrequency() + 1);
  data.SetUserPurchaseAmount(data.UserPurchaseAmount() + paid);
  data.SetUserMinPurchaseAmount(std::min(data.UserMinPurchaseAmount(), paid));
  data.SetUserMaxPurchaseAmount(std::max(data.UserMaxPurchaseAmount(), paid));
  data.SetUserLastPurchasePrice(paid);
  data.SetPurchaseValue(data.PurchaseValue() + package.value);
  data.SetMinPurchaseValue(std::min(data.MinPurchaseValue(), package.value));
  data.SetMaxPurchaseValue(std::max(data.MaxPurchaseValue(), package.value));
  data.SetLastPurchaseValue(package.value);
  // Converted by number, so both PackageType enumerations must keep the same number for the same
  // kind.
  data.SetUserLastPurchaseType(static_cast<storage::PackageType>(type));
  data.SetLastPurchasedPackage(package.UniqueId);
  if (_ddaDataManager) {
    const int revenue = _ddaDataManager->GetContextData(app::CoreLevelContext::Main).levelRevenue;
    _ddaDataManager->SetField(app::CoreLevelContext::Main, server::DDAFieldEnum::levelRevenue, revenue + paid);
  }
}

}  // namespace tilvane::economy
