/*
 * Turns the economy's requests into popups, canvases and calls on the feature managers. The
 * injected collaborators are all optional: a request whose collaborator is null does nothing, or
 * runs the callback it was given at once so that the caller's flow goes on. The bridge refers to
 * the one live shop canvas without owning it, but does own the wrappers through which that
 * canvas's shines are timed. ShowShop ties these together: it makes the canvas, drops the wrappers
 * of closed ones and sets up the new timing.
 */
#include "app/composition/EconomyScreensBridge.h"

#include <utility>

#include "app/services/LogHelper.h"
#include "app/states/IShineEffect.h"
#include "app/states/ShineTimingController.h"
#include "economy/offers/DoubleCoinManager.h"
#include "economy/offers/OfferManager.h"
#include "economy/screens/ShopShineEffect.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopStateManager.h"
#include "live_events/WardrobeManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Canvas.h"
#include "side_games/fashion/FashionOfferManager.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::app {
namespace {

// The shop's page sits over the other popups (it opens from them); what it opens itself sits over it.
constexpr int OverShopSortingOrder = economy::ShopCanvasController::SortingOrder + 10;

// Accepts null, so a factory's result can be passed straight in. A view without a Canvas on its
// own object keeps its order.
void RaiseOverShop(engine::Component* view) {
  if (view == nullptr) return;
  if (auto* canvas = view->gameObject().GetComponent<gui::Canvas>()) canvas->sortingOrder = OverShopSortingOrder;
}

// A shop card's shine as the shine timing drives it; the card may go first (the canvas closed).
class ShopShine final : public IShineEffect {
 public:
  // Holds a reference that notices the effect's destruction, not ownership. Each call looks the
  // effect up again and does nothing once it is gone.
  explicit ShopShine(economy::ShopShineEffect& effect) : _effect(&effect) {}
  void SetDuration(float seconds) override {
    if (auto* e = _effect.Get()) e->SetDuration(seconds);
  }
  void SetLoopDelay(float seconds) override {
    if (auto* e = _effect.Get()) e->SetLoopDelay(seconds);
  }
  void SetLoop(bool loop) override {
    if (auto* e = _effect.Get()) e->SetLoop(loop);
  }
  void Play() override {
    if (auto* e = _effect.Get()) e->Play();
  }
  // Lets ShowShop find the wrappers whose card has been destroyed.
  bool IsAlive() const { return _effect.IsAlive(); }

 private:
  engine::Ref<economy::ShopShineEffect> _effect;
};

// The shines of an offer popup, kept on the popup so that they go with it.
class OfferShines final : public engine::Component {
 public:
  // Held by pointer so that each shine keeps its address while the vector grows; the timing is
  // given raw pointers to them.
  std::vector<std::unique_ptr<IShineEffect>> shines;
};

}  // namespace

// Wrappers and timing controller both go on the popup, so neither outlives it by way of the
// bridge. The grouping is kept: groups of 2 and 3 effects give 5 owned shines and rows of 2 and 3
// pointers, and an empty group gives an empty row. The effects are dereferenced untested, so none
// may be null.
void EconomyScreensBridge::SetupShineTimings(engine::GameObject& popup,
                                             const std::vector<std::vector<economy::ShopShineEffect*>>& groups) {
  auto& kept = popup.AddComponent<OfferShines>();
  std::vector<std::vector<IShineEffect*>> timed;
  for (const auto& group : groups) {
    // Good only until the next row is added, which may move the rows; it is therefore taken afresh
    // for each group.
    std::vector<IShineEffect*>& row = timed.emplace_back();
    for (economy::ShopShineEffect* effect : group) row.push_back(kept.shines.emplace_back(std::make_unique<ShopShine>(*effect)).get());
  }
  popup.AddComponent<ShineTimingController>().SetupShineTimings(timed);
}

EconomyScreensBridge::EconomyScreensBridge() = default;
EconomyScreensBridge::~EconomyScreensBridge() = default;

void EconomyScreensBridge::Inject(di::Injector& in) {
  in.Optional(_messages)
      .Optional(_events)
      .Optional(_rewardFactory)
      .Optional(_shopFactory)
      .Optional(_rewardsCanvasFactory)
      .Optional(_customPrizeFactory)
      .Optional(_doubleCoin)
      .Optional(_offerManager)
      .Optional(_shopData)
      .Optional(_shopStateManager)
      .Optional(_fashionOffer)
      .Optional(_wardrobe)
      .Optional(_seasonPass)
      .Optional(_rewardPass);
}

// There is no fallback between the passes: a mini pass ticket without a reward pass manager is
// dropped, not handed to the season pass.
void EconomyScreensBridge::OnPurchaseGoldenTicket(const app::ShopPackage& package, bool miniPass) {
  if (miniPass) {
    if (_rewardPass) _rewardPass->OnPurchaseGoldenTicket(package);
  } else if (_seasonPass) {
    _seasonPass->OnPurchaseGoldenTicket(package);
  }
}

void EconomyScreensBridge::ShowFailedPurchase(std::function<void()> onClose) {
  if (_messages == nullptr) {
    // No popup will appear to be closed, so the callback runs now; a caller waiting for it would
    // otherwise never continue.
    if (onClose) onClose();
    return;
  }
  // The catalogue's ShowFailedPurchase message ("PurchaseError"), kept as its popup to raise it over the shop.
  RaiseOverShop(_messages->ShowErrorPopup(_messages->Content("PurchaseError"), {}, std::move(onClose)));
}

void EconomyScreensBridge::StartLoading() {
  if (_events) _events->StartLoading();
}

void EconomyScreensBridge::FinishLoading() {
  if (_events) _events->FinishLoading();
}

void EconomyScreensBridge::ShowPurchaseRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClaimed) {
  // Tested before onClaimed is moved into the popup's data, while it can still be called here.
  if (_rewardFactory == nullptr) {
    if (onClaimed) onClaimed();
    return;
  }
  ui::PurchaseRewardPopupData data;
  data.ShopItems = items;
  data.OnRewardClaimed = std::move(onClaimed);
  data.SourceOrigin = ui::SourceOrigin::ShopPurchase;
  data.ShouldSendPurchaseRewardClaimEvent = true;
  RaiseOverShop(_rewardFactory->Create(std::move(data)));
}

void EconomyScreensBridge::ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClosed) {
  // onClosed is passed as a copy, not moved, because it is needed below when there is no canvas.
  // The null result covers both a missing factory and a Create that returned nothing.
  ui::RewardsCanvasController* canvas = _rewardsCanvasFactory ? _rewardsCanvasFactory->Create(items, onClosed) : nullptr;
  if (canvas == nullptr) {
    if (onClosed) onClosed();
    return;
  }
  // Over the popup that granted them (the lucky wheel's) and the shop alike.
  RaiseOverShop(canvas);
}

void EconomyScreensBridge::ShowLuckyWheelCustomPrize(std::shared_ptr<render::Sprite> picture, const std::string& message,
                                                     std::function<void()> onDestroyed) {
  // The picture is moved, but onDestroyed is copied so that it can still run if no screen comes
  // back.
  economy::LuckyWheelCustomRewardCanvasController* screen =
      _customPrizeFactory ? _customPrizeFactory->Create(std::move(picture), onDestroyed) : nullptr;
  if (screen == nullptr) {
    if (onDestroyed) onDestroyed();
    return;
  }
  screen->SetupDescription(message);
}

void EconomyScreensBridge::ShowNoConnection() {
  if (_messages) _messages->Show(ui::UIMessage::ShowNetworkError);
}

economy::ShopCanvasController* EconomyScreensBridge::ShopCanvas() const { return _shop.Get(); }

// A live shop is reused, and the flag only ever expands it: ShowShop(false) on an expanded shop
// leaves it expanded.
void EconomyScreensBridge::ShowShop(bool expanded) {
  if (auto* live = _shop.Get()) {
    if (expanded) live->SetExpanded(true);
    return;
  }
  if (_shopFactory == nullptr) return;
  economy::ShopCanvasController* shop = _shopFactory->Create();
  if (shop == nullptr) return;
  _shop = engine::Ref<economy::ShopCanvasController>(*shop);
  if (expanded) shop->SetExpanded(true);
  // The shines of a closed canvas went with it, and so did the timing that drove them.
  std::erase_if(_shines, [](const std::unique_ptr<IShineEffect>& shine) { return !static_cast<ShopShine&>(*shine).IsAlive(); });
  std::vector<std::vector<IShineEffect*>> groups;
  for (const auto& group : shop->ShineGroups()) {
    std::vector<IShineEffect*>& timed = groups.emplace_back();
    // The pruning above casts every entry to ShopShine unchecked, so nothing else may be stored in
    // _shines.
    for (economy::ShopShineEffect* effect : group) timed.push_back(_shines.emplace_back(std::make_unique<ShopShine>(*effect)).get());
  }
  // The controller goes with the canvas, while the wrappers it uses stay in _shines until a later
  // ShowShop builds a new canvas and prunes them.
  shop->gameObject().AddComponent<ShineTimingController>().SetupShineTimings(groups);
}

void EconomyScreensBridge::HideShop() {
  if (auto* live = _shop.Get()) engine::Destroy(live->gameObject());
  // Cleared at once, so that a ShowShop straight afterwards makes a new canvas instead of
  // returning to the one being destroyed.
  _shop = {};
}

// Answers from the shared shop data, not from _shop, so it can differ from whether ShopCanvas
// returns a canvas.
bool EconomyScreensBridge::IsShopShowing() const { return _shopData && _shopData->IsShopShowing; }

// Goes through the shop's state manager and does not call HideShop itself.
void EconomyScreensBridge::CloseShop() {
  if (_shopStateManager) _shopStateManager->CloseShop();
}

// 1 is the neutral factor, returned without a manager or while double coin is off. With it on and
// a coefficient of 3, the result is 3.
int EconomyScreensBridge::DoubleCoinCoefficient() {
  return _doubleCoin && _doubleCoin->HasDoubleCoin() ? _doubleCoin->GetDoubleCoinCoefficient() : 1;
}

void EconomyScreensBridge::CheckSpecialOffer() {
  if (_offerManager) _offerManager->Check();
}

void EconomyScreensBridge::RevokeFashionOffer() {
  if (_fashionOffer) _fashionOffer->RevokeOffer();
}

void EconomyScreensBridge::OnOutfitPurchased(const std::string& packageId) {
  if (_wardrobe) _wardrobe->OnOutfitPurchased(packageId);
}

}  // namespace tilvane::app
