// The shop's scene-independent notices. The map's Default state announces each of its entries here, so
// shop features can react when the player is back on the idle map. Also whether the shop is switched off
// (the coin bar hides its plus badge then).
#pragma once
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateManager.h"
#include "platform/core/Event.h"
#include "platform/rx/ReactiveProperty.h"

namespace tilvane::economy {

class ShopData {
 public:
  virtual ~ShopData() = default;

  // How and from where the shop was last opened, for the shop and its analytics; the map's offer and event
  // popups set them.
  EventTriggerMethod OpenMethod = EventTriggerMethod::None;
  ShopOpenSource OpenSource = ShopOpenSource::None;

  core::Event<> OnDefaultStateActivated;
  void FireOnDefaultStateActivated() { OnDefaultStateActivated.Invoke(); }

  rx::ReactiveProperty<bool> IsShopDeactivatedRx{false};
  bool IsShopDeactivated() const { return IsShopDeactivatedRx.Value(); }
  void SetIsShopDeactivated(bool value) { IsShopDeactivatedRx.SetValue(value); }
};

}  // namespace tilvane::economy
