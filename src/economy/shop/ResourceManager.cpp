/*
 * Reads the saved balances, works out the new amounts and writes them back through ResourcesData's
 * setters. Coin purchases pass through TakeCoins, which refuses a short balance, and
 * ChangeGemAmount, which also counts the spending for difficulty adjustment; grants are sorted by
 * resource kind in GrantItem. Reports to analytics come after the balances have changed, so a
 * failed report cannot undo or stop a purchase. Inject must run first: the saved data, difficulty
 * data and shop state are used without a null check, while lives, ticket refill and analytics may
 * be absent.
 */
#include "economy/shop/ResourceManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "app/config/ShopPackage.h"
#include "app/config/ShopPackages.h"
#include "app/services/DateTime.h"
#include "app/services/LogHelper.h"
#include "economy/shop/IEconomyAnalytics.h"
#include "economy/shop/INLTicketRefill.h"
#include "economy/shop/LifeManager.h"
#include "economy/shop/ShopStateManager.h"
#include "platform/di/Injector.h"
#include "server/DDADataManager.h"
#include "storage/BinaryDate.h"
#include "storage/DDAContextData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::economy {
namespace {

using Setter = void (storage::ResourcesData::*)(std::int64_t);

// An infinite period that has ended starts now; one that runs is lengthened.
void ExtendInfinite(storage::ResourcesData& data, std::int64_t currentEnd, Setter setStart, Setter setEnd,
                    int minutes) {
  // With 20 minutes left, a grant of 30 sets the end 50 minutes from now; once the period has
  // ended, the same grant ends 30 minutes from now and the start is set anew.
  const app::DateTime now = app::DateTime::Now();
  const app::DateTime end = storage::BinaryDate::ToDateTime(currentEnd);
  // Both times are turned to UTC before comparing, because ticks alone do not carry the kind of
  // time they count. An end equal to now counts as ended.
  const bool running = end.ToUniversalTime().Ticks > now.ToUniversalTime().Ticks;
  // The new end is written as local time, so the ticks it is built from must be local too.
  const std::int64_t from = running ? end.ToLocalTime().Ticks : now.Ticks;
  // A running period keeps its first start; only its end moves.
  if (!running) (data.*setStart)(now.ToBinary());
  (data.*setEnd)(app::DateTime{from + minutes * storage::BinaryDate::Minute, app::DateTimeKind::Local}.ToBinary());
}

// The discounted price counts only while HasDiscount is set; otherwise that field is ignored.
int ListPrice(const app::ShopPackage& package) { return package.HasDiscount ? package.DiscountedPrice : package.Price; }

// The most the saved star balance accepts as one drop.
constexpr int kStarStep = 10;

}  // namespace

void ResourceManager::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_ddaDataManager)(_shopStateManager)
      .Optional(_lifeManager)
      .Optional(_nlTicketRefill)
      .Optional(_analytics);
}

template <class F>
void ResourceManager::Report(F&& report) {
  // Without analytics the callback is never run, so a report must not carry any change to the
  // balances.
  if (_analytics == nullptr) return;
  // The coins or stock have already changed here; an exception let through would make a completed
  // purchase look failed to the caller.
  try {
    report(*_analytics);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[ResourceManager]: a report failed: ") + e.what());
  }
}

void ResourceManager::ConsumeStar(int taskStars) {
  storage::ResourcesData& r = *_playerPrefsManager->ResourcesData;
  // A negative price becomes 0 and a price above the balance becomes the balance, so the stars
  // cannot fall below 0.
  int left = std::min(std::max(taskStars, 0), r.Stars());
  while (left > 0) {
    // With 40 stars, a price of 23 is taken as 10, 10 and 3, leaving 30, 20 and then 17.
    const int step = std::min(left, kStarStep);
    r.SetStars(r.Stars() - step);
    left -= step;
  }
}

// A negative amount is stored as 0.
void ResourceManager::ResetCash(int cash) { _playerPrefsManager->ResourcesData->SetCash(std::max(cash, 0)); }

int ResourceManager::CurrentPlayerCoin() const { return _playerPrefsManager->ResourcesData->Coins(); }

bool ResourceManager::TakeCoins(int coins) {
  // A balance equal to the price is enough and leaves 0.
  if (CurrentPlayerCoin() < coins) return false;
  ChangeGemAmount(-coins);
  return true;
}

bool ResourceManager::Buy(int coins) {
  if (!TakeCoins(coins)) return false;
  // Reported only after the coins were taken, so a refused purchase leaves no trace in analytics.
  Report([coins](IEconomyAnalytics& analytics) { analytics.SinkCoins(coins); });
  return true;
}

bool ResourceManager::BuyBoosterOrPowerUp(const app::PurchasableItem& package, app::ResourceType type,
                                          app::CoreLevelContext context, ShopOpenSource shopOpenSource) {
  // Checked before the hold, so that a refusal writes nothing and the TakeCoins below, whose
  // result is not read, has the coins it needs.
  if (CurrentPlayerCoin() < package.Price) {
    _shopStateManager->OpenShopOnDemand(shopOpenSource);
    return false;
  }
  {
    // Held together: a process killed here has either paid and received the package or neither.
    const auto hold = _playerPrefsManager->ResourcesData->HoldSaves();
    TakeCoins(package.Price);
    GrantItems(package.Items);
  }
  // A package may hold several entries and other kinds: entries of 2 and 3 of the bought type are
  // reported as 5, and the rest are granted but not counted.
  int count = 0;
  for (const app::ShopItem& item : package.Items)
    if (item.ResourceType == type) count += item.Count;
  // Only the three pre-level power-ups are reported as prepaid; in-level boosters are not.
  const bool isPrepaid = type == app::ResourceType::BombBlasterPowerUp || type == app::ResourceType::RainbowPowerUp ||
                         type == app::ResourceType::DoubleRocketPowerUp;
  const int price = package.Price;
  Report([=](IEconomyAnalytics& analytics) { analytics.BuyBoosterOrPowerUp(type, count, price, isPrepaid, context); });
  return true;
}

bool ResourceManager::BuyHeart(const app::ShopPackage& lifeOffer) {
  const int price = ListPrice(lifeOffer);
  // The lives' own report says what the coins bought.
  if (!TakeCoins(price)) return false;
  storage::ResourcesData& r = *_playerPrefsManager->ResourcesData;
  // Kept so that the report can tell the lives actually gained: 2 lives filled to 5 are reported
  // as 3 bought.
  const int before = r.Lives();
  if (_lifeManager != nullptr) {
    _lifeManager->ChangeLivesCount(_lifeManager->GetMaximumLife(), false);
  } else {
    // Taking the larger value keeps lives already above the maximum.
    r.SetLives(std::max(r.Lives(), LifeManager::MaxLives));
  }
  const int bought = r.Lives() - before;
  Report([bought, price](IEconomyAnalytics& analytics) { analytics.LivesBought(bought, price); });
  return true;
}

bool ResourceManager::BuyNLTicket(const app::ShopPackage& offer) {
  // Buy reports the coins spent here, unlike the lives refill, which has a report of its own.
  if (!Buy(ListPrice(offer))) return false;
  if (_nlTicketRefill != nullptr) _nlTicketRefill->RefillNLTickets();
  return true;
}

bool ResourceManager::BuyNLLevelShuffle(int coins) { return Buy(coins); }

void ResourceManager::ConsumeCash(int taskCash) {
  storage::ResourcesData& r = *_playerPrefsManager->ResourcesData;
  r.SetCash(r.Cash() - taskCash);
}

bool ResourceManager::Buy(int coins, ShopOpenSource shopOpenSource) {
  // The one-argument Buy changes nothing when it fails, so the shop opens with the balance
  // untouched.
  if (Buy(coins)) return true;
  _shopStateManager->OpenShopOnDemand(shopOpenSource);
  return false;
}

bool ResourceManager::HasEnoughCoinsOrOpenShop(int coins, ShopOpenSource shopOpenSource) {
  // Only a check: no coins are taken, and the caller still has to pay.
  if (_playerPrefsManager->ResourcesData->Coins() >= coins) return true;
  _shopStateManager->OpenShopOnDemand(shopOpenSource);
  return false;
}

void ResourceManager::ChangeGemAmount(int amount) {
  storage::ResourcesData& resources = *_playerPrefsManager->ResourcesData;
  resources.SetCoins(resources.Coins() + amount);
  // Only spending reaches the difficulty data; granted coins do not lower the count.
  if (amount < 0) {
    const int spent = _ddaDataManager->GetContextData(app::CoreLevelContext::Main).levelSinkCoins;
    // The amount is negative, so subtracting it adds: with 120 already spent, a change of -50
    // stores 170.
    _ddaDataManager->SetField(app::CoreLevelContext::Main, server::DDAFieldEnum::levelSinkCoins, spent - amount);
  }
}

void ResourceManager::ConsumePowerUp(app::PowerUpType powerUpType) {
  ChangePowerUpAmountOfType(powerUpType, -1);
  // For None the call above has only logged a warning and no stock changed, so there is nothing to
  // report.
  if (powerUpType == app::PowerUpType::None) return;
  // The same offset of 2 between the two enums as in ResourceHelper; they must stay aligned.
  const auto type = static_cast<app::ResourceType>(static_cast<int>(powerUpType) + 2);
  Report([type](IEconomyAnalytics& analytics) { analytics.SinkBoosterOrPowerUp(type, 1, true); });
}

void ResourceManager::ChangePowerUpAmountOfType(app::PowerUpType powerUpType, int delta) {
  storage::ResourcesData& r = *_playerPrefsManager->ResourcesData;
  switch (powerUpType) {
    case app::PowerUpType::BombBlaster: r.SetBombBlasterPowerUpCount(r.BombBlasterPowerUpCount() + delta); break;
    case app::PowerUpType::Rainbow: r.SetRainbowPowerUpCount(r.RainbowPowerUpCount() + delta); break;
    case app::PowerUpType::DoubleRocket: r.SetDoubleRocketPowerUpCount(r.DoubleRocketPowerUpCount() + delta); break;
    default: app::LogHelper::WriteWarning("[ResourceManager]: no stock of power-up type " +
                                          std::to_string(static_cast<int>(powerUpType)));
  }
}

void ResourceManager::ConsumeExtraMoveBooster() {
  storage::ResourcesData& r = *_playerPrefsManager->ResourcesData;
  // At 0 the count stays 0.
  r.SetExtraMoveBoosterCount(std::max(0, r.ExtraMoveBoosterCount() - 1));
}

void ResourceManager::ConsumeBooster(app::ResourceType booster) {
  storage::ResourcesData& r = *_playerPrefsManager->ResourcesData;
  switch (booster) {
    case app::ResourceType::HammerBooster: r.SetHammerBoosterCount(std::max(0, r.HammerBoosterCount() - 1)); break;
    case app::ResourceType::HandBooster: r.SetHandBoosterCount(std::max(0, r.HandBoosterCount() - 1)); break;
    case app::ResourceType::LineBlastBooster:
      r.SetLineBlastBoosterCount(std::max(0, r.LineBlastBoosterCount() - 1));
      break;
    default:
      app::LogHelper::WriteWarning("[ResourceManager]: not an in-level booster: " +
                                   std::to_string(static_cast<int>(booster)));
      // Leaves before the report, so a kind that is not an in-level booster is never reported as
      // spent.
      return;
  }
  Report([booster](IEconomyAnalytics& analytics) { analytics.SinkBoosterOrPowerUp(booster, 1, false); });
}

void ResourceManager::GrantItems(const std::vector<app::ShopItem>& items) {
  for (const app::ShopItem& item : items) GrantItem(item);
}

void ResourceManager::GrantPurchasedItems(const std::vector<app::ShopItem>& items, const std::string& purchaseToken) {
  storage::ResourcesData& r = *_playerPrefsManager->ResourcesData;
  // An empty token skips this check, so such a purchase is granted on each call.
  if (!purchaseToken.empty() && r.IsPurchaseGranted(purchaseToken)) return;
  // Held until the function returns, so the token recorded last is saved together with the goods.
  // Releasing it earlier could leave goods saved without their token, and a repeated call would
  // grant them again.
  const auto hold = r.HoldSaves();
  GrantItems(items);
  r.AddGrantedPurchaseToken(purchaseToken);
}

void ResourceManager::GrantItem(const app::ShopItem& item) {
  using app::ResourceType;
  using storage::ResourcesData;
  ResourcesData& r = *_playerPrefsManager->ResourcesData;
  // A number of pieces for the stocked kinds, minutes for the infinite ones.
  const int n = item.Count;
  switch (item.ResourceType) {
    case ResourceType::Star: r.SetStars(r.Stars() + n); break;
    // Goes through ChangeGemAmount like other coin changes; a positive amount does not touch the
    // spent count.
    case ResourceType::Coin: ChangeGemAmount(n); break;
    case ResourceType::Cash: r.SetCash(r.Cash() + n); break;
    case ResourceType::Life: r.SetLives(r.Lives() + n); break;
    case ResourceType::BombBlasterPowerUp: ChangePowerUpAmountOfType(app::PowerUpType::BombBlaster, n); break;
    case ResourceType::RainbowPowerUp: ChangePowerUpAmountOfType(app::PowerUpType::Rainbow, n); break;
    case ResourceType::DoubleRocketPowerUp: ChangePowerUpAmountOfType(app::PowerUpType::DoubleRocket, n); break;
    case ResourceType::HammerBooster: r.SetHammerBoosterCount(r.HammerBoosterCount() + n); break;
    case ResourceType::HandBooster: r.SetHandBoosterCount(r.HandBoosterCount() + n); break;
    case ResourceType::LineBlastBooster: r.SetLineBlastBoosterCount(r.LineBlastBoosterCount() + n); break;
    case ResourceType::ExtraMoveBooster: r.SetExtraMoveBoosterCount(r.ExtraMoveBoosterCount() + n); break;
    // Each infinite kind has its own start and end, so lengthening one leaves the others as they
    // are.
    case ResourceType::InfiniteLife:
      ExtendInfinite(r, r.InfiniteLifeEndTime(), &ResourcesData::SetInfiniteLifeStartTime,
                     &ResourcesData::SetInfiniteLifeEndTime, n);
      break;
    case ResourceType::InfiniteBombBlaster:
      ExtendInfinite(r, r.InfiniteBombBlasterEndTime(), &ResourcesData::SetInfiniteBombBlasterStartTime,
                     &ResourcesData::SetInfiniteBombBlasterEndTime, n);
      break;
    case ResourceType::InfiniteRainbow:
      ExtendInfinite(r, r.InfiniteRainbowEndTime(), &ResourcesData::SetInfiniteRainbowStartTime,
                     &ResourcesData::SetInfiniteRainbowEndTime, n);
      break;
    case ResourceType::InfiniteDoubleRocket:
      ExtendInfinite(r, r.InfiniteDoubleRocketEndTime(), &ResourcesData::SetInfiniteDoubleRocketStartTime,
                     &ResourcesData::SetInfiniteDoubleRocketEndTime, n);
      break;
    default:
      app::LogHelper::WriteWarning("[ResourceManager]: resource type " +
                                   std::to_string(static_cast<int>(item.ResourceType)) + " is not a balance");
  }
}

}  // namespace tilvane::economy
