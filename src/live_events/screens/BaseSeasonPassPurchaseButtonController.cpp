/*
 * Fills one or two purchase buttons from the user's pack and sends their clicks to the pass
 * manager with the package id. Start picks the pack, sets the buttons up and then subscribes; each
 * discount change afterwards runs SetupFirstPackage again, which also redoes the second package.
 * The concrete classes only supply the manager, its config and its data.
 */
#include "live_events/screens/BaseSeasonPassPurchaseButtonController.h"

#include "app/text/StringDatabase.h"
#include "economy/screens/PurchaseButtonController.h"
#include "economy/shop/ShopManager.h"
#include "live_events/screens/LiveEventText.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"
#include "storage/SeasonPassBaseData.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {
namespace {

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not expanded again. The placeholder must not be empty, as an empty one matches everywhere and
// the loop would not end.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

void BaseSeasonPassPurchaseButtonController::Inject(di::Injector& in) {
  in(_uiEventManager)(_shopManager);
  in.Optional(_strings);
}

// The pack is chosen once, here; later set-ups reuse packConfig and change only between its plain
// and discounted ids. _started has to be set before OnEnable is called, or the subscriptions would
// be skipped.
void BaseSeasonPassPurchaseButtonController::Start() {
  packConfig = GetConfig().GetPack(GetManager().GetUserPackIndex());
  _started = true;
  SetupFirstPackage();
  OnEnable();
}

void BaseSeasonPassPurchaseButtonController::OnEnable() {
  // The services are there once the view has started; an enable before that subscribes in Start.
  if (!_started || _subscribed) return;
  _subscribed = true;
  _pointerDownSubscription = _uiEventManager->OnPointerDown.Add([this] {
    if (secondPackageInfoPopup && secondPackageInfoPopup->ActiveSelf()) secondPackageInfoPopup->SetActive(false);
  });
  SubscribeEvents();
}

// The flag pairs each removal with one subscription, so a disable before Start touches neither the
// event manager nor the pass.
void BaseSeasonPassPurchaseButtonController::OnDisable() {
  if (!_subscribed) return;
  _subscribed = false;
  _uiEventManager->OnPointerDown.Remove(_pointerDownSubscription);
  _pointerDownSubscription = 0;
  UnSubscribeEvents();
}

// Called only from OnEnable and OnDisable under _subscribed, so an override and its
// UnSubscribeEvents counterpart run in pairs.
void BaseSeasonPassPurchaseButtonController::SubscribeEvents() {
  _discountSubscription = GetManager().OnDiscountStateChange.Add([this] { SetupFirstPackage(); });
}

void BaseSeasonPassPurchaseButtonController::UnSubscribeEvents() {
  GetManager().OnDiscountStateChange.Remove(_discountSubscription);
  _discountSubscription = 0;
}

// Also the handler of the discount change, so it must be repeatable. With a maxStep of 30, step 29
// still offers the second package and step 30 does not.
void BaseSeasonPassPurchaseButtonController::SetupFirstPackage() {
  storage::SeasonPassBaseData& data = GetData();
  _firstPackageId = data.DiscountFlag() ? packConfig.discountedPackageId : packConfig.packageId;
  const app::ShopPackage package = _shopManager->GetPackageWithId(_firstPackageId);
  // At maxStep itself the step skip has nothing left to give.
  _hasSecondPackage = packConfig.hasSecondPackage && data.SeasonPassStep() < packConfig.maxStep;
  if (purchaseButtonController) {
    // The id is captured by value, so a click buys the package this set-up showed; the next set-up
    // replaces the action together with the package.
    purchaseButtonController->Setup(package, [this, id = _firstPackageId] { GetManager().OnPurchaseClick(id); });
  }
  SetupSecondPackage();
  // After its set-up, which enables any package the store sells.
  if (secondPackagePurchaseButton) {
    // Both tests are needed: the first shuts the button at maxStep, the second keeps a package
    // whose face is Unavailable from being enabled.
    secondPackagePurchaseButton->SetIntractable(
        _hasSecondPackage && secondPackagePurchaseButton->CurrentFace() != economy::PurchaseButtonController::Face::Unavailable);
  }
}

// The step is not looked at here: at maxStep the id and texts are still filled in, and
// SetupFirstPackage then disables the button. A pack without a second package clears the id and
// leaves its views as they are.
void BaseSeasonPassPurchaseButtonController::SetupSecondPackage() {
  if (!packConfig.hasSecondPackage) {
    _secondPackageId.clear();
    return;
  }
  _secondPackageId = GetData().DiscountFlag() ? packConfig.discountedSecondPackageId : packConfig.secondPackageId;
  if (secondPackagePurchaseButton) {
    const app::ShopPackage package = _shopManager->GetPackageWithId(_secondPackageId);
    secondPackagePurchaseButton->Setup(package, [this, id = _secondPackageId] { GetManager().OnPurchaseClick(id); });
  }
  if (secondPackStepsText) secondPackStepsText->SetText(Format(secondPackStepsLocalizedString, packConfig.steps));
  if (secondPackageInfoDesc1) {
    secondPackageInfoDesc1->SetText(Format(secondPackageInfoDesc1LocalizedString, packConfig.steps, 20));
  }
  if (secondPackageInfoDesc2) {
    secondPackageInfoDesc2->SetText(Format(secondPackageInfoDesc2LocalizedString, packConfig.maxStep));
  }
  // Every set-up hides the info popup, so a discount change while it is open closes it.
  if (secondPackageInfoPopup) secondPackageInfoPopup->SetActive(false);
  // Wired once although set-ups repeat; the listener captures no package id and so never goes
  // stale.
  if (secondPackageInfoButton && !_infoButtonWired) {
    _infoButtonWired = true;
    _uiEventManager->SetButtonListener(secondPackageInfoButton, [this] {
      if (secondPackageInfoPopup) secondPackageInfoPopup->SetActive(true);
    });
  }
}

// With first 10 and second 20, "{0} of {1}" becomes "10 of 20". Callers that leave out second get
// 0 for any "{1}" in their text.
std::string BaseSeasonPassPurchaseButtonController::Format(const std::string& key, int first, int second) const {
  std::string text = LiveEventText(_strings, key, key);
  ReplaceAll(text, "{0}", std::to_string(first));
  ReplaceAll(text, "{1}", std::to_string(second));
  return text;
}

// The manager must be injected before Start, since the three accessors below dereference it; the
// last two also need its config and data to exist.
void SeasonPassPurchaseButtonsController::Inject(di::Injector& in) {
  BaseSeasonPassPurchaseButtonController::Inject(in);
  in(_manager);
}
BaseSeasonPassManager& SeasonPassPurchaseButtonsController::GetManager() { return *_manager; }
const app::SeasonPassBaseConfigs& SeasonPassPurchaseButtonsController::GetConfig() { return *_manager->GetConfig(); }
storage::SeasonPassBaseData& SeasonPassPurchaseButtonsController::GetData() { return *_manager->GetData(); }

// Binds the reward pass's manager after the shared services; the same preconditions hold for its
// accessors.
void RewardPassPurchaseButtonsController::Inject(di::Injector& in) {
  BaseSeasonPassPurchaseButtonController::Inject(in);
  in(_manager);
}
BaseSeasonPassManager& RewardPassPurchaseButtonsController::GetManager() { return *_manager; }
const app::SeasonPassBaseConfigs& RewardPassPurchaseButtonsController::GetConfig() { return *_manager->GetConfig(); }
storage::SeasonPassBaseData& RewardPassPurchaseButtonsController::GetData() { return *_manager->GetData(); }

}  // namespace tilvane::live_events
