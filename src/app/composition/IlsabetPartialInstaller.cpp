/*
 * Fills the container passed to the constructor with three groups of bindings, choosing concrete
 * ApplovinMax, Google Play and AppsFlyer classes for the requested base types. Inject has to run
 * before InstallBindings, because the purchase step reads the injected build configuration and
 * prefabs. The base class runs the steps as ad network, purchases, analytics, so a refused
 * purchase channel throws with the ad network already bound and none of the emitters bound yet.
 */
#include "app/composition/IlsabetPartialInstaller.h"

#include <stdexcept>

#include "analytics/AppsFlyerAdNetworkEventEmitter.h"
#include "analytics/AppsFlyerBusinessEventEmitter.h"
#include "analytics/AppsFlyerCoreGameEventEmitter.h"
#include "analytics/AppsFlyerDesignEventEmitter.h"
#include "analytics/AppsFlyerEventEmitter.h"
#include "analytics/AppsFlyerTechnicalEventEmitter.h"
#include "analytics/AppsFlyerTutorialEventEmitter.h"
#include "app/composition/ContextProviders.h"
#include "app/config/BuildConfigs.h"
#include "app/config/Prefabs.h"
#include "economy/shop/AdNetworkSdkManager.h"
#include "economy/shop/ApplovinMaxManager.h"
#include "economy/shop/GooglePlayIAPManager.h"
#include "economy/shop/IAPSdkManager.h"
#include "platform/di/DiContainer.h"

namespace tilvane::app {

IlsabetPartialInstaller::IlsabetPartialInstaller(di::DiContainer& container, engine::GameObject& root)
    : PartialInstaller(container), _root(root) {}

void IlsabetPartialInstaller::Inject(di::Injector& in) { in(_iapPrefabs)(_buildConfigs); }

void IlsabetPartialInstaller::InstallAdNetworks() {
  Container.Bind<economy::AdNetworkSdkManager>().To<economy::ApplovinMaxManager>().AsSingle();
}

void IlsabetPartialInstaller::InstallIAP() {
  const bool storePurchase = _buildConfigs->paymentMethod == PaymentMethod::Market;
  // Both conditions must hold: Dev with payment method Market takes the Google Play manager, while
  // GooglePlay with any other payment method goes on to the throw.
  if (storePurchase && (_buildConfigs->market == Market::GooglePlay || _buildConfigs->market == Market::Dev)) {
    Container.Bind<economy::IAPSdkManager>().FromProvider<economy::GooglePlayIAPManager>(
        FromTemplate<economy::GooglePlayIAPManager>(_iapPrefabs->googlePlayIap, _root));
    return;
  }
  throw std::out_of_range("Specified argument was out of the range of valid values.");
}

void IlsabetPartialInstaller::InstallAnalytics() {
  // Bound under its own type as well as its interfaces, whereas the six emitters below are each
  // bound only under the one interface named.
  Container.BindInterfacesAndSelfTo<analytics::AppsFlyerEventEmitter>().AsSingle();
  Container.Bind<analytics::IBusinessEventEmitter>().To<analytics::AppsFlyerBusinessEventEmitter>().AsSingle();
  Container.Bind<analytics::IAdNetworkEventEmitter>().To<analytics::AppsFlyerAdNetworkEventEmitter>().AsSingle();
  Container.Bind<analytics::ICoreGameEventEmitter>().To<analytics::AppsFlyerCoreGameEventEmitter>().AsSingle();
  Container.Bind<analytics::IDesignEventEmitter>().To<analytics::AppsFlyerDesignEventEmitter>().AsSingle();
  Container.Bind<analytics::ITechnicalEventEmitter>().To<analytics::AppsFlyerTechnicalEventEmitter>().AsSingle();
  Container.Bind<analytics::ITutorialEventEmitter>().To<analytics::AppsFlyerTutorialEventEmitter>().AsSingle();
}

}  // namespace tilvane::app
