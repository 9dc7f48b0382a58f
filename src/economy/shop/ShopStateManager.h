// The shop's state machine. For now it records each request to open the shop and where it came from; the
// shop's screens and purchase states arrive with the shop.
#pragma once
#include <vector>

#include "economy/shop/ShopOpenSource.h"
#include "platform/core/Event.h"

namespace tilvane::economy {

// How the shop was reached.
enum class EventTriggerMethod { None = 0, Button = 1, OnDemand = 2 };

class ShopStateManager {
 public:
  virtual ~ShopStateManager() = default;

  // Opens the shop because something the player wanted costs more than they have.
  virtual void OpenShopOnDemand(ShopOpenSource source);
  // Opens the shop because the player tapped a shop icon (the map's coin bar): method Button, source
  // MetaShopIcon, default page, not expanded.
  virtual void OpenShopOnButtonClick();

  ShopOpenSource CurrentSource() const { return _currentSource; }
  EventTriggerMethod OpenMethod() const { return _openMethod; }
  // Every source the shop was opened for, in order.
  const std::vector<ShopOpenSource>& OpenedSources() const { return _openedSources; }

  core::Event<ShopOpenSource> OnShopOpened;

 private:
  ShopOpenSource _currentSource = ShopOpenSource::None;
  EventTriggerMethod _openMethod = EventTriggerMethod::None;
  std::vector<ShopOpenSource> _openedSources;
};

}  // namespace tilvane::economy
