/*
 * Drives the shop's page and its purchases as one state machine, in which ChangeState sets the
 * state, runs its entry step and then tells the listeners. A purchase enters Purchase, and the
 * store's answer moves it to a result state or straight to FinishPurchase. FinishPurchase clears
 * the purchase data, returns to the page or to closed, and takes the next recovered purchase from
 * the queue. The steps pass the package, its type and the state to return to through the shared
 * shop data, so these must be written before the state changes.
 */
#include "economy/shop/ShopStateManager.h"

#include "analytics/DesignEventEmitter.h"
#include "app/services/LogHelper.h"
#include "economy/shop/IEconomyUI.h"
#include "economy/shop/IShopFeatureHooks.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/SuccessfulResultState.h"
#include "platform/di/Injector.h"

namespace tilvane::economy {

void ShopStateManager::Inject(di::Injector& in) {
  in.Optional(_shopData)
      .Optional(_shopManager)
      .Optional(_iapManager)
      .Optional(_successfulResultState)
      .Optional(_ui)
      .Optional(_hooks)
      .Optional(_designEvents);
}

void ShopStateManager::Initialize() {
  // The handler captures this object, which must therefore outlive any call the store manager
  // makes to it.
  if (_iapManager) _iapManager->OnRecoveredPurchase = [this](const IAPManager::ValidatedPurchase& p) { GrantRecovered(p); };
}

// Source and method are stored before the event and the state change, so listeners already read
// the new values.
void ShopStateManager::Open(EventTriggerMethod method, ShopOpenSource source) {
  _currentSource = source;
  _openMethod = method;
  _openedSources.push_back(source);
  if (_shopData) {
    _shopData->OpenMethod = method;
    _shopData->OpenSource = source;
    _shopData->IsShopPageExpanded = false;
  }
  OnShopOpened.Invoke(source);
  // During a purchase only the source and method are updated; entering Default here would drop the
  // purchase's state.
  if (!IsPurchasing()) ChangeState(ShopStateEntity::Default);
}

void ShopStateManager::OpenShopOnDemand(ShopOpenSource source) {
  app::LogHelper::WriteLog("[ShopStateManager]: shop opened on demand, source " + std::to_string(static_cast<int>(source)));
  Open(EventTriggerMethod::OnDemand, source);
  if (_designEvents) {
    // The shop is already open at this point, so a failing report is logged and does not reach the
    // caller.
    try {
      _designEvents->ShopOpenOnNoGem();
    } catch (const std::exception& e) {
      app::LogHelper::WriteError(std::string("[ShopStateManager]: the shop-open report failed: ") + e.what());
    }
  }
}

void ShopStateManager::OpenShopOnButtonClick() {
  app::LogHelper::WriteLog("[ShopStateManager]: shop opened from a shop icon");
  Open(EventTriggerMethod::Button, ShopOpenSource::MetaShopIcon);
}

void ShopStateManager::CloseShop() {
  _currentSource = ShopOpenSource::None;
  _openMethod = EventTriggerMethod::None;
  if (_shopData) {
    // Cleared here as well as on entering Null, because a running purchase skips that change.
    // FinishPurchase reads this flag and then does not reopen the page.
    _shopData->IsShopShowing = false;
    _shopData->OpenMethod = EventTriggerMethod::None;
    _shopData->OpenSource = ShopOpenSource::None;
    _shopData->IsShopPageExpanded = false;
  }
  // A purchase under way ends in its own time; only the page closes.
  if (!IsPurchasing()) ChangeState(ShopStateEntity::Null);
  if (_hooks) _hooks->CheckSpecialOffer();
}

// Both result states count too, so no new purchase can overwrite the shop data before
// FinishPurchase has cleared it.
bool ShopStateManager::IsPurchasing() const {
  return _state == ShopStateEntity::Purchase || _state == ShopStateEntity::SuccessfulResult ||
         _state == ShopStateEntity::FailedResult;
}

void ShopStateManager::ChangeState(ShopStateEntity state) {
  // Set before the entry step, because that step may itself change the state again; setting it
  // afterwards would overwrite the newer state.
  _state = state;
  switch (state) {
    case ShopStateEntity::Null:
      if (_shopData) _shopData->IsShopShowing = false;
      if (_ui) _ui->HideShop();
      break;
    case ShopStateEntity::Default:
      if (_shopData) _shopData->IsShopShowing = true;
      if (_ui) _ui->ShowShop(_shopData && _shopData->IsShopPageExpanded);
      break;
    case ShopStateEntity::Purchase: EnterPurchase(); break;
    case ShopStateEntity::SuccessfulResult: EnterSuccessfulResult(); break;
    case ShopStateEntity::FailedResult: EnterFailedResult(); break;
  }
  OnStateChanged.Invoke(state);
}

void ShopStateManager::EnterPurchase() {
  // With no package or no store manager there is nothing to wait for, so the purchase fails at
  // once.
  if (_shopData == nullptr || !_shopData->PackageToBuy || _iapManager == nullptr) {
    ChangeState(ShopStateEntity::FailedResult);
    return;
  }
  // Started before the store is asked, so that the FinishLoading in the callback always has a
  // loading screen to end.
  if (_ui) _ui->StartLoading();
  _iapManager->Purchase(*_shopData->PackageToBuy, [this](IAPManager::PurchaseResult result,
                                                          std::optional<IAPManager::ValidatedPurchase> purchase) {
    if (_ui) _ui->FinishLoading();
    switch (result) {
      case IAPManager::PurchaseResult::Validated:
        // The token must be kept before the state changes, since EnterSuccessfulResult hands it
        // on.
        _validatedToken = purchase ? purchase->purchaseToken : std::string();
        ChangeState(ShopStateEntity::SuccessfulResult);
        return;
      case IAPManager::PurchaseResult::Failed: ChangeState(ShopStateEntity::FailedResult); return;
      // A cancelled purchase goes back quietly; a pending one stays with the store and is granted when it
      // completes (on a later start).
      case IAPManager::PurchaseResult::Cancelled:
      case IAPManager::PurchaseResult::Pending: FinishPurchase(); return;
    }
  });
}

void ShopStateManager::EnterSuccessfulResult() {
  if (_shopData == nullptr || !_shopData->PackageToBuy || _successfulResultState == nullptr) {
    FinishPurchase();
    return;
  }
  // A copy is passed because FinishPurchase, called back from that state, resets the stored
  // package.
  const app::ShopPackage package = *_shopData->PackageToBuy;
  _successfulResultState->Enter(package, _shopData->PackageToBuyType, _validatedToken, [this] { FinishPurchase(); });
}

void ShopStateManager::EnterFailedResult() {
  // With no screen there is nobody to dismiss the message, so the purchase ends here; otherwise
  // the machine would stay in FailedResult and block further purchases.
  if (_ui == nullptr) {
    FinishPurchase();
    return;
  }
  _ui->ShowFailedPurchase([this] { FinishPurchase(); });
}

void ShopStateManager::FinishPurchase() {
  // Read before the reset below, which sets it to Null.
  const ShopStateEntity back = _shopData ? _shopData->BeforePurchaseState : ShopStateEntity::Null;
  if (_shopData) {
    _shopData->PackageToBuy.reset();
    _shopData->PackageToBuyType = app::PackageType::None;
    _shopData->BeforePurchaseState = ShopStateEntity::Null;
  }
  _validatedToken.clear();
  // The page returns only if the purchase began there and it is still showing. Started from
  // Default but closed meanwhile, it ends in Null.
  ChangeState(back == ShopStateEntity::Default && _shopData && _shopData->IsShopShowing ? ShopStateEntity::Default
                                                                                        : ShopStateEntity::Null);
  // This comes after the state change, as GrantRecovered would queue the purchase again while one
  // is under way. With A and B waiting, A is removed and granted, and A's own finish takes B.
  if (!_recovered.empty()) {
    const IAPManager::ValidatedPurchase next = _recovered.front();
    _recovered.erase(_recovered.begin());
    GrantRecovered(next);
  }
}

void ShopStateManager::GrantRecovered(const IAPManager::ValidatedPurchase& purchase) {
  if (IsPurchasing()) {
    _recovered.push_back(purchase);
    return;
  }
  app::ShopPackage package;
  app::PackageType type = app::PackageType::None;
  if (_shopManager == nullptr || _shopData == nullptr || !_shopManager->FindPackageWithSku(purchase.sku, package, type)) {
    app::LogHelper::WriteError("[ShopStateManager]: a validated purchase names no package: " + purchase.sku);
    return;
  }
  _shopData->PackageToBuy = package;
  _shopData->PackageToBuyType = type;
  // The state can only be Null or Default here, as the check at the top has turned the others
  // away.
  _shopData->BeforePurchaseState = _state;
  _validatedToken = purchase.purchaseToken;
  // The Purchase state is skipped because the store has already validated this purchase.
  ChangeState(ShopStateEntity::SuccessfulResult);
}

}  // namespace tilvane::economy
