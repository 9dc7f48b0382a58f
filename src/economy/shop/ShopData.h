// The shop's shared state, application-wide: whether it shows and how it was reached, the package being
// bought and the state to return to, the purchase's notices, and whether the shop or the primary store
// purchase is switched off. The shop's state machine writes it; features read it. Main thread only.
#pragma once
#include <optional>

#include "app/config/ShopPackage.h"
#include "economy/shop/EventTriggerMethod.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateEntity.h"
#include "platform/core/Event.h"
#include "platform/rx/ReactiveProperty.h"

namespace tilvane::economy {

class ShopData {
 public:
  virtual ~ShopData() = default;

  // How and from where the shop was last opened, for the shop and its analytics; the map's offer and event
  // popups set them too.
  EventTriggerMethod OpenMethod = EventTriggerMethod::None;
  ShopOpenSource OpenSource = ShopOpenSource::None;
  bool IsShopShowing = false;
  bool IsShopPageExpanded = false;

  // The package of the purchase under way (none between purchases), its package group, and the shop state
  // the purchase returns to.
  std::optional<app::ShopPackage> PackageToBuy;
  app::PackageType PackageToBuyType = app::PackageType::None;
  ShopStateEntity BeforePurchaseState = ShopStateEntity::Null;

  // Set by a golden-ticket purchase; the shop's screen clears them after its post-purchase handling.
  bool IsSeasonPassPurchase = false;
  bool IsRewardPassPurchase = false;
  // The default store purchase may not be used (the foreign edition blocks it in some regions).
  bool IsPrimaryIAPBlocked = false;

  core::Event<> OnDefaultStateActivated;
  void FireOnDefaultStateActivated() { OnDefaultStateActivated.Invoke(); }
  // A purchase was validated and its goods are about to be given.
  core::Event<> OnBeforeRewardGivePurchase;
  // The goods were given: the package, and whether its coins were doubled.
  core::Event<const app::ShopPackage&, bool> OnPostRewardGivePurchase;

  rx::ReactiveProperty<bool> IsShopDeactivatedRx{false};
  bool IsShopDeactivated() const { return IsShopDeactivatedRx.Value(); }
  void SetIsShopDeactivated(bool value) { IsShopDeactivatedRx.SetValue(value); }
};

}  // namespace tilvane::economy
