// The economy's screens and features as the shop's managers reach them (IEconomyUI, IShopFeatureHooks): the
// UI kit's messages, loading overlay, purchase rewards popup and rewards canvas, the shop canvas and the offer
// popups with their shine timing, the lucky wheel's custom-prize screen, the double-coin event, the personal
// offers' check, the fashion offer and the wardrobe. Application-wide; main thread only.
//
// It is also the back button's view of the shop (IShopState). The shop canvas is one at a time: ShowShop makes
// it (or re-shows the live one), HideShop destroys it. A golden ticket goes to the season pass, or to the reward
// pass for the mini pass.
#pragma once
#include <memory>
#include <vector>

#include "app/services/IShopState.h"
#include "economy/screens/IOfferShineTiming.h"
#include "economy/screens/LuckyWheelCustomRewardCanvasController.h"
#include "economy/screens/ShopCanvasController.h"
#include "economy/shop/IEconomyUI.h"
#include "economy/shop/IShopFeatureHooks.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Object.h"
#include "ui/kit/PurchaseRewardController.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui
namespace tilvane::economy {
class DoubleCoinManager;
class OfferManager;
class ShopData;
class ShopStateManager;
}  // namespace tilvane::economy
namespace tilvane::live_events {
class RewardPassManager;
class SeasonPassManager;
class WardrobeManager;
}
namespace tilvane::side_games {
class FashionOfferManager;
}
namespace tilvane::app {

class IShineEffect;

class EconomyScreensBridge final : public economy::IEconomyUI,
                                   public economy::IShopFeatureHooks,
                                   public economy::IOfferShineTiming,
                                   public IShopState {
 public:
  using Interfaces = di::Interfaces<economy::IEconomyUI, economy::IShopFeatureHooks, economy::IOfferShineTiming, IShopState>;

  EconomyScreensBridge();
  ~EconomyScreensBridge() override;
  void Inject(di::Injector& in);

  void ShowFailedPurchase(std::function<void()> onClose) override;
  void StartLoading() override;
  void FinishLoading() override;
  void ShowPurchaseRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClaimed) override;
  void ShowShop(bool expanded) override;
  void HideShop() override;
  void ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClosed) override;
  void ShowLuckyWheelCustomPrize(std::shared_ptr<render::Sprite> picture, const std::string& message,
                                 std::function<void()> onDestroyed) override;
  void ShowNoConnection() override;

  int DoubleCoinCoefficient() override;
  // The offers are checked again when the shop closes.
  void CheckSpecialOffer() override;
  // The season pass's ticket, or the reward pass's for the mini pass.
  void OnPurchaseGoldenTicket(const app::ShopPackage& package, bool miniPass) override;
  void RevokeFashionOffer() override;
  void OnOutfitPurchased(const std::string& packageId) override;

  // An offer popup's card shines, timed like the shop's; they live as long as the popup.
  void SetupShineTimings(engine::GameObject& popup, const std::vector<std::vector<economy::ShopShineEffect*>>& groups) override;

  // The back button closes a showing shop.
  bool IsShopShowing() const override;
  void CloseShop() override;

  // The live shop canvas, or null.
  economy::ShopCanvasController* ShopCanvas() const;

 private:
  ui::UIMessageManager* _messages = nullptr;
  ui::UIEventManager* _events = nullptr;
  ui::PurchaseRewardController::Factory* _rewardFactory = nullptr;
  economy::ShopCanvasController::Factory* _shopFactory = nullptr;
  ui::RewardsCanvasController::Factory* _rewardsCanvasFactory = nullptr;
  economy::LuckyWheelCustomRewardCanvasController::Factory* _customPrizeFactory = nullptr;
  economy::DoubleCoinManager* _doubleCoin = nullptr;
  economy::OfferManager* _offerManager = nullptr;
  economy::ShopData* _shopData = nullptr;
  economy::ShopStateManager* _shopStateManager = nullptr;
  side_games::FashionOfferManager* _fashionOffer = nullptr;
  live_events::WardrobeManager* _wardrobe = nullptr;
  live_events::SeasonPassManager* _seasonPass = nullptr;
  live_events::RewardPassManager* _rewardPass = nullptr;
  engine::Ref<economy::ShopCanvasController> _shop;
  std::vector<std::unique_ptr<IShineEffect>> _shines;
};

}  // namespace tilvane::app
