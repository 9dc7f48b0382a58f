/*
 * Reports a resource operation in two rounds: first each emitter gets the operation itself, then
 * each gets the plain Sink and Source calls for the resources that moved. Pass runs both rounds
 * under one guard, and SourceEach turns a list of items into Source calls. InventoryFailed moves
 * no resource, so it is forwarded without a second round. The emitters come from Inject; with an
 * empty list the operations reach nobody.
 */
#include "analytics/ResourceEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/IResourceEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void ResourceEventEmitter::Inject(di::Injector& in) { in(_emitters); }

void ResourceEventEmitter::InventoryFailed(const std::string& origin, int missingCoins, int count) {
  ForwardToAll(_emitters, "Resource.InventoryFailed", [&](IResourceEventEmitter& e) { e.InventoryFailed(origin, missingCoins, count); });
}

namespace {
using R = app::ResourceType;
}  // namespace

// Each operation passes its own provider operation first, then the sinks and sources it stands for.
template <class First, class Then>
void ResourceEventEmitter::Pass(const char* name, First first, Then then) {
  // One guard covers both rounds, so an exception from an emitter in the first round also skips
  // the sinks and sources. The template is defined in this source file, which is enough because
  // its callers are here too.
  GuardFamilyOperation(name, [&] {
    // This loop ends before the second round starts: with emitters A and B, both hear of the
    // operation before A gets its first Sink or Source.
    for (IResourceEventEmitter* e : _emitters) first(*e);
    then();
  });
}

// Has no guard of its own and relies on being called from inside Pass.
void ResourceEventEmitter::Sink(R type, int amount) {
  for (IResourceEventEmitter* e : _emitters) e->Sink(type, amount);
}
void ResourceEventEmitter::Source(R type, int amount) {
  for (IResourceEventEmitter* e : _emitters) e->Source(type, amount);
}
void ResourceEventEmitter::SourceEach(const std::vector<app::ShopItem>& items) {
  // Items are sent in list order and not merged, so two items of one type give two Source calls.
  // An empty list gives none, though the operation itself has already been reported.
  for (const app::ShopItem& item : items) Source(item.ResourceType, item.Count);
}

void ResourceEventEmitter::SinkGemForExtraMove(int price) {
  // The operation's name speaks of gems, but the resource sent is Coin: a price of 90 becomes
  // Sink(Coin, 90).
  Pass("Resource.SinkGemForExtraMove", [&](IResourceEventEmitter& e) { e.SinkGemForExtraMove(price); },
       [&] { Sink(R::Coin, price); });
}
void ResourceEventEmitter::SourceResourcesFromDayComplete(int dayNumber, int boxTaskNumber,
                                                          const std::vector<app::ShopItem>& rewardItems) {
  Pass("Resource.SourceResourcesFromDayComplete",
       [&](IResourceEventEmitter& e) { e.SourceResourcesFromDayComplete(dayNumber, boxTaskNumber, rewardItems); },
       [&] { SourceEach(rewardItems); });
}
void ResourceEventEmitter::BuyBoosterOrPowerUp(R type, int count, int price, bool isPrepaid, app::CoreLevelContext context) {
  Pass("Resource.BuyBoosterOrPowerUp", [&](IResourceEventEmitter& e) { e.BuyBoosterOrPowerUp(type, count, price, isPrepaid, context); },
       [&] {
         // The price is taken as the total and is not multiplied by count: 3 pieces for 100 give
         // Sink(Coin, 100) to every emitter, then Source(type, 3).
         Sink(R::Coin, price);
         Source(type, count);
       });
}
void ResourceEventEmitter::SinkBoosterOrPowerUp(R type, int count, bool isPrepaid) {
  Pass("Resource.SinkBoosterOrPowerUp", [&](IResourceEventEmitter& e) { e.SinkBoosterOrPowerUp(type, count, isPrepaid); },
       [&] { Sink(type, count); });
}
void ResourceEventEmitter::SinkGemForRefillLife(int price) {
  Pass("Resource.SinkGemForRefillLife", [&](IResourceEventEmitter& e) { e.SinkGemForRefillLife(price); },
       [&] { Sink(R::Coin, price); });
}
void ResourceEventEmitter::SourceResourcesFromDailyReward(int day, const std::vector<app::ShopItem>& items) {
  Pass("Resource.SourceResourcesFromDailyReward",
       [&](IResourceEventEmitter& e) { e.SourceResourcesFromDailyReward(day, items); }, [&] { SourceEach(items); });
}
void ResourceEventEmitter::SourceResourcesFromLuckyWheel(int step, const std::vector<app::ShopItem>& items) {
  Pass("Resource.SourceResourcesFromLuckyWheel",
       [&](IResourceEventEmitter& e) { e.SourceResourcesFromLuckyWheel(step, items); }, [&] { SourceEach(items); });
}
void ResourceEventEmitter::SourceGemFromShopPurchase(const std::string& packageId, int amount) {
  Pass("Resource.SourceGemFromShopPurchase", [&](IResourceEventEmitter& e) { e.SourceGemFromShopPurchase(packageId, amount); },
       [&] { Source(R::Coin, amount); });
}
void ResourceEventEmitter::SourceCoin(int amount) {
  Pass("Resource.SourceCoin", [&](IResourceEventEmitter& e) { e.SourceCoin(amount); }, [&] { Source(R::Coin, amount); });
}
void ResourceEventEmitter::SinkHeart(int count) {
  Pass("Resource.SinkHeart", [&](IResourceEventEmitter& e) { e.SinkHeart(count); }, [&] { Sink(R::Life, count); });
}
void ResourceEventEmitter::SourceLifeOnCharge(int count) {
  Pass("Resource.SourceLifeOnCharge", [&](IResourceEventEmitter& e) { e.SourceLifeOnCharge(count); },
       [&] { Source(R::Life, count); });
}
void ResourceEventEmitter::SourceLifeOnBuy(int count, int price) {
  // The second round holds only the lives gained; the price travels with the operation itself.
  Pass("Resource.SourceLifeOnBuy", [&](IResourceEventEmitter& e) { e.SourceLifeOnBuy(count, price); },
       [&] { Source(R::Life, count); });
}

void ResourceEventEmitter::SinkCoins(int amount) {
  // The empty first step fills the place of an operation that the emitters do not have, so they
  // hear only the coin sink.
  Pass("Resource.SinkCoins", [](IResourceEventEmitter&) {}, [&] { Sink(R::Coin, amount); });
}

}  // namespace tilvane::analytics
