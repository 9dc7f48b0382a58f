/*
 * Shows the size of the advert zone's reward, plays the advert and then grants that reward through
 * one claim step. The claim runs from the reward view when the scene has one, or directly when it
 * doesn't. The zone's config is read anew after the advert, not kept from Start.
 */
#include "level_scene/popups/ExtraGemAdPopupController.h"

#include <string>
#include <vector>

#include "app/config/AdNetworkConfig.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/ResourceManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Injector.h"
#include "platform/engine/Object.h"
#include "platform/gui/Text.h"
#include "storage/AdZone.h"
#include "ui/kit/PurchaseRewardController.h"

namespace tilvane::level {

void ExtraGemAdPopupController::Inject(di::Injector& in) {
  LevelStatePopupController::Inject(in);
  in(_adNetworkManager)(_resourceManager);
  // Kept so that the reward view's factory can be looked up after the advert, as a scene may lack
  // it.
  _container = &in.Container();
}

void ExtraGemAdPopupController::Start() {
  const app::AdZoneSegmentConfig* config = _adNetworkManager->GetAdZoneSegmentConfig(storage::AdZone::ExtraGem);
  // Without a config for the zone the amount reads 0.
  if (rewardAmountText != nullptr) rewardAmountText->SetText(std::to_string(config != nullptr ? config->reward.Count : 0));
  ListenTo(watchButton, [this] { OnWatchClick(); });
}

void ExtraGemAdPopupController::OnWatchClick() {
  engine::Ref<ExtraGemAdPopupController> self(*this);
  _adNetworkManager->ShowRewardedAd(storage::AdZone::ExtraGem, [self] {
    if (ExtraGemAdPopupController* popup = self.Get()) popup->OnAdvertComplete();
  });
}

void ExtraGemAdPopupController::OnAdvertComplete() {
  const app::AdZoneSegmentConfig* config = _adNetworkManager->GetAdZoneSegmentConfig(storage::AdZone::ExtraGem);
  // No config means there is no reward to grant, so the popup just closes.
  if (config == nullptr) {
    ClosePopup();
    return;
  }
  std::vector<app::ShopItem> items{config->reward};
  engine::Ref<ExtraGemAdPopupController> self(*this);
  // The claim may run long after this method returns, so it owns a copy of the items and checks
  // that the popup still exists. The flag is set before granting, so a second claim grants
  // nothing.
  auto claim = [self, items] {
    ExtraGemAdPopupController* popup = self.Get();
    if (popup == nullptr || popup->_isClaimed) return;
    popup->_isClaimed = true;
    popup->_resourceManager->GrantItems(items);
    popup->ClosePopup();
  };
  if (auto* view = _container->TryResolve<ui::PurchaseRewardController::Factory>()) {
    view->Create(ui::PurchaseRewardPopupData{.ShopItems = items, .OnRewardClaimed = claim});
    return;
  }
  // A scene without the reward view grants the reward as claimed at once.
  claim();
}

}  // namespace tilvane::level
