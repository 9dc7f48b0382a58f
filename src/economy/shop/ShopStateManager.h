// The shop's state machine (ShopStateEntity): Null (closed), Default (the shop's page), Purchase (with the
// store and the server), SuccessfulResult (the goods given) and FailedResult (the player told). Opening and
// closing write the shop data (showing, open method and source, expanded page); a purchase returns to the
// state it was started from. One purchase at a time.
//
// Its screens, messages and the offer shown after a close are reached through IEconomyUI and IShopFeatureHooks;
// without them (tests, tools) the states change all the same. Application-wide; main thread only. At start
// it takes the store's validated purchases that a crash kept from being granted and grants them.
#pragma once
#include <string>
#include <vector>

#include "economy/shop/EventTriggerMethod.h"
#include "economy/shop/IAPManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateEntity.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::analytics {
class DesignEventEmitter;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::economy {

class IEconomyUI;
class IShopFeatureHooks;
class ShopData;
class ShopManager;
class SuccessfulResultState;

class ShopStateManager : public di::IInitializable {
 public:
  virtual ~ShopStateManager() = default;

  void Inject(di::Injector& in);
  void Initialize() override;

  // Opens the shop because something the player wanted costs more than they have: default page, collapsed,
  // method OnDemand, the given source; reported as a shop-open-on-no-gem design event.
  virtual void OpenShopOnDemand(ShopOpenSource source);
  // Opens the shop because the player tapped a shop icon (the map's coin bar): method Button, source
  // MetaShopIcon, default page, not expanded.
  virtual void OpenShopOnButtonClick();
  // Clears the showing flag, the open method and source, moves to Null and checks for an offer to show.
  void CloseShop();
  // Leaves the current state and enters `state`.
  void ChangeState(ShopStateEntity state);
  ShopStateEntity CurrentState() const { return _state; }
  bool IsPurchasing() const;

  ShopOpenSource CurrentSource() const { return _currentSource; }
  EventTriggerMethod OpenMethod() const { return _openMethod; }
  // Every source the shop was opened for, in order.
  const std::vector<ShopOpenSource>& OpenedSources() const { return _openedSources; }

  core::Event<ShopOpenSource> OnShopOpened;
  core::Event<ShopStateEntity> OnStateChanged;

 private:
  void Open(EventTriggerMethod method, ShopOpenSource source);
  void EnterPurchase();
  void EnterSuccessfulResult();
  void EnterFailedResult();
  void FinishPurchase();
  void GrantRecovered(const IAPManager::ValidatedPurchase& purchase);

  ShopData* _shopData = nullptr;
  ShopManager* _shopManager = nullptr;
  IAPManager* _iapManager = nullptr;
  SuccessfulResultState* _successfulResultState = nullptr;
  IEconomyUI* _ui = nullptr;
  IShopFeatureHooks* _hooks = nullptr;
  analytics::DesignEventEmitter* _designEvents = nullptr;

  ShopStateEntity _state = ShopStateEntity::Null;
  ShopOpenSource _currentSource = ShopOpenSource::None;
  EventTriggerMethod _openMethod = EventTriggerMethod::None;
  std::vector<ShopOpenSource> _openedSources;
  std::string _validatedToken;
  // Recovered purchases wait while another purchase is under way.
  std::vector<IAPManager::ValidatedPurchase> _recovered;
};

}  // namespace tilvane::economy
