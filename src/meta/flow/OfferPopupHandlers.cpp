/*
 * Decides when each offer popup may open and records that it did. Most handlers follow one
 * pattern: ShouldShowAutomatically asks the offer's manager, at times together with a shown flag,
 * and OnShow sets that flag or uses up the permission that let the popup open. The handlers built
 * on OfferPopupHandler also choose their template at run time: CanShow finds the active offer and
 * stores the path of its popup. A change to one side of such a pair has to be matched on the
 * other, or a popup repeats or stays away.
 */
#include "meta/flow/OfferPopupHandlers.h"

#include "app/config/DecorativeItemsConfig.h"
#include "app/config/OffersConfig.h"
#include "app/services/CoreMetaData.h"
#include "app/services/LogHelper.h"
#include "economy/offers/ChainOfferManager.h"
#include "economy/offers/DecorativeItemsOfferManager.h"
#include "economy/offers/DoubleCoinManager.h"
#include "economy/offers/EndlessTreasureManager.h"
#include "economy/offers/LuckyBetManager.h"
#include "economy/offers/OfferManager.h"
#include "economy/shop/ProgressiveDiscountManager.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/PopupTemplatePath.h"
#include "meta/map/tasks/TaskManager.h"
#include "side_games/fashion/FashionOfferManager.h"
#include "storage/LiveOpsData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta {
namespace {

// CoreMetaData keeps the offer lifts under the shop's own numbering of the same types.
economy::OfferType LiftOf(app::OfferType type) { return static_cast<economy::OfferType>(static_cast<int>(type)); }

}  // namespace

// Gives no path when the offer has no local properties or lists no templates, which CanShow takes
// as a reason not to show.
std::optional<std::string> ChooseOfferPopupTemplate(const economy::OfferManager& offers, app::OfferType type,
                                                    std::string_view owner) {
  const app::LocalOfferProperties* properties = offers.GetLocalOfferProperties(type);
  if (properties == nullptr || properties->popupPrefabs.empty()) return std::nullopt;
  const int index = offers.GetPrefabIndex(type);
  const std::vector<std::string>& templates = properties->popupPrefabs;
  // An index outside the list falls back to the first template. With three templates, index 1
  // takes the second, while -1 and 3 both take the first.
  const std::string& chosen =
      index < 0 || static_cast<std::size_t>(index) >= templates.size() ? templates.front() : templates[static_cast<std::size_t>(index)];
  return ResolvePopupTemplatePath(chosen, owner);
}

template <class TController>
bool OfferPopupHandler<TController>::ShouldShowAutomaticallyMoreThanOncePerSession() {
  // A lift for one of the handler's types is enough, even if another of its offers is the one that
  // gets shown.
  for (app::OfferType type : LiftedTypes())
    if (_coreMetaData->OfferPopupSessionLimitLifts.contains(LiftOf(type))) return true;
  return false;
}

template <class TController>
bool OfferPopupHandler<TController>::CanShow() {
  const std::optional<app::OfferType> offer = OfferToShow();
  if (!offer) return false;
  std::optional<std::string> path = ChooseOfferPopupTemplate(*_offerManager, *offer, Name());
  if (!path) return false;
  // The answer has a side effect: the template path is stored here, chosen anew on each call that
  // succeeds. A call that fails leaves the former path in place.
  _path = std::move(*path);
  return true;
}

template <class TController>
void OfferPopupHandler<TController>::OnShow() {
  _shopData->OpenSource = economy::ShopOpenSource::MetaSpecialIcon;
  // The lifts are used up by the show, those of all the handler's types together, so one lift
  // gives one extra show.
  for (app::OfferType type : LiftedTypes()) _coreMetaData->OfferPopupSessionLimitLifts.erase(LiftOf(type));
}

// The member templates are defined in this source file, so other files can link only against the
// controllers instantiated here. A handler for a further controller type needs its own line.
template class OfferPopupHandler<SpecialOfferPopupController>;
template class OfferPopupHandler<DoubleOfferPopupController>;

std::optional<app::OfferType> SpecialOfferPopupHandler::OfferToShow() const {
  // The order sets the priority: when both offers are active, the special one is shown.
  if (_offerManager->IsOfferActive(app::OfferType::Special)) return app::OfferType::Special;
  if (_offerManager->IsOfferActive(app::OfferType::Starter)) return app::OfferType::Starter;
  return std::nullopt;
}

std::optional<app::OfferType> DoubleOfferPopupHandler::OfferToShow() const {
  if (_offerManager->IsOfferActive(app::OfferType::Double)) return app::OfferType::Double;
  return std::nullopt;
}

std::optional<app::OfferType> DecorativeDoubleOfferPopupHandler::OfferToShow() const {
  if (_offerManager->IsOfferActive(app::OfferType::DecorativeDoubleOffer)) return app::OfferType::DecorativeDoubleOffer;
  return std::nullopt;
}

void ChainOfferPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_chainOfferManager)(_shopManager)(_shopData);
}

bool ChainOfferPopupHandler::ShouldShowAutomatically() {
  return _chainOfferManager->CheckEventActivation() && !_shopManager->IsShopDeactivated();
}

void ChainOfferPopupHandler::CreatePopupAutomatically() {
  _shopData->OpenMethod = economy::EventTriggerMethod::OnDemand;
  CreatePopup();
}

void ChainOfferPopupHandler::OnShow() { _shopData->OpenSource = economy::ShopOpenSource::MetaSpecialIcon; }

void DoubleCoinPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_doubleCoinManager)(_metaSceneData);
}

bool DoubleCoinPopupHandler::ShouldShowAutomatically() {
  // The flag is set by OnShow however the popup was opened, so a popup the player opened also
  // stops the automatic one while the flag stands.
  return _doubleCoinManager->CanShowPopUp() && !_metaSceneData->IsDoubleCoinShown;
}

void DoubleCoinPopupHandler::OnShow() { _metaSceneData->IsDoubleCoinShown = true; }

void EndlessTreasurePopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_endlessTreasureManager);
}

bool EndlessTreasurePopupHandler::ShouldShowAutomatically() { return _endlessTreasureManager->CanShowPopUp(); }

void EndlessTreasurePopupHandler::OnShow() { _endlessTreasureManager->SetAutoPopupShown(); }

void LuckyBetPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_luckyBetManager)(_metaGameStateManager)(_prefs);
}

bool LuckyBetPopupHandler::ShouldShowAutomatically() { return _luckyBetManager->CanShowLuckyBet(); }

void LuckyBetPopupHandler::OnShow() { _prefs->MonetizationEventsData->SetIsFreeLuckyBetPopupShown(true); }

std::pair<bool, std::function<void()>> LuckyBetPopupHandler::GetFactoryParams() {
  // The callback captures this handler, so the handler must still exist when the popup runs it.
  return {true, [this] { _metaGameStateManager->ChangeState(MetaSceneState::LevelStatus); }};
}

void ProgressiveDiscountPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_progressiveDiscountManager)(_coreMetaData);
}

bool ProgressiveDiscountPopupHandler::ShouldShowAutomatically() {
  // Both must hold: an active event alone does not open the popup until a new package has been
  // reached.
  return _progressiveDiscountManager->CheckEventActivation() && _progressiveDiscountManager->IsNewProgressivePackageReached();
}

// A package reached since the popup last presented one lets it show again in the session.
bool ProgressiveDiscountPopupHandler::ShouldShowAutomaticallyMoreThanOncePerSession() {
  // Either a lift left for this handler or a newly reached package is enough. The lift is keyed by
  // the handler's type, and OnShow must erase it under the same key. OnShow deals with both
  // reasons, so neither one keeps reopening the popup by itself.
  return _coreMetaData->ActionSessionLimitLifts.contains(typeid(ProgressiveDiscountPopupHandler)) ||
         _progressiveDiscountManager->IsNewProgressivePackageReached();
}

void ProgressiveDiscountPopupHandler::OnShow() {
  _coreMetaData->ActionSessionLimitLifts.erase(typeid(ProgressiveDiscountPopupHandler));
  _progressiveDiscountManager->MarkPresented();
}

void DecorativeItemsOfferPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_decorativeItemsOfferManager)(_metaSceneData)(_prefs)(_taskManager)(_decorativeItemsConfig)(_popupManager);
}

bool DecorativeItemsOfferPopupHandler::ShouldShowAutomatically() {
  return _decorativeItemsOfferManager->CheckEventActivation() && !_metaSceneData->IsDecorativeItemsOfferShown;
}

void DecorativeItemsOfferPopupHandler::OnShow() {
  // Set ahead of the early return, so each show counts, including the one that follows the
  // scenario.
  _metaSceneData->IsDecorativeItemsOfferShown = true;
  // The first show starts the activation scenario, whose end opens the popup again. That second
  // show finds the saved mark and stops here.
  if (_prefs->LiveOpsData->IsDIActivationScenarioShown()) return;
  // A scenario number that names no task must not take the popup down with it: the offer stays on screen and
  // the scenario is tried again at the next show.
  try {
    _taskManager->DoTask(_decorativeItemsConfig->activationScenarioNumber, TaskContext::Scenario, [this] {
      // Saved before the popup is shown again; in the other order, the new show would find the
      // mark missing and start the scenario once more.
      _prefs->LiveOpsData->SetIsDIActivationScenarioShown(true);
      _popupManager->ShowPopup<DecorativeItemsOfferPopupHandler>();
    });
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[DecorativeItemsOfferPopupHandler]: the activation scenario could not start: ") +
                               e.what());
  }
}

void FashionOfferPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_fashionOfferManager)(_coreMetaData)(_shopData);
}

bool FashionOfferPopupHandler::ShouldShowAutomatically() { return _fashionOfferManager->CanShowOffer(); }

void FashionOfferPopupHandler::OnShow() {
  _coreMetaData->IsFashionOfferShown = true;
  _shopData->OpenSource = economy::ShopOpenSource::MetaSpecialIcon;
}

std::pair<app::DoublePurchasablePackage, std::function<void()>> FashionOfferPopupHandler::GetFactoryParams() {
  const app::DoublePurchasablePackage* offer = _fashionOfferManager->GetCurrentDoubleOffer();
  // Without a current offer the popup gets an empty package instead of a null pointer being
  // followed. The package is returned by value, so the result does not depend on the manager's own
  // object, and the callback is left empty.
  return {offer != nullptr ? *offer : app::DoublePurchasablePackage{}, {}};
}

}  // namespace tilvane::meta
