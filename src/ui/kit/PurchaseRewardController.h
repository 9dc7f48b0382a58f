// Shows what a purchase or a watched advert gave and lets the player claim it.
//
// The claim button closes the view and runs the caller's OnRewardClaimed once. Closing the view any other
// way (its backdrop, the Back key) claims as well, so a reward the player has earned is never dropped by a
// stray tap: the callback still runs exactly once, when the close begins.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/PurchaseRewardPopupData.h"

namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Button;
}

namespace tilvane::ui {

class UIEventManager;

class PurchaseRewardController : public PopupController, public di::IInjectable {
 public:
  static constexpr const char* FreeResourceAdId = "FreeResourceAd";
  // The map's free-gem advert popup.
  static constexpr const char* FreeCoinAdId = "FreeCoinAd";

  class Factory : public di::PlaceholderFactory<PurchaseRewardController*, PurchaseRewardPopupData> {};

  void Inject(di::Injector& in) override;

  // Set by the template: one row per reward item goes under `itemsParent`.
  gui::Button* claimButton = nullptr;
  engine::Transform* itemsParent = nullptr;

  const PurchaseRewardPopupData& Data() const { return _data; }
  bool IsClaimed() const { return _isClaimed; }

  void OnEnterComplete() override {}
  void OnClose() override { Claim(); }
  void OnCloseComplete() override {}

 protected:
  void Start() override;

 private:
  void Claim();

  PurchaseRewardPopupData _data;
  UIEventManager* _uiEventManager = nullptr;
  bool _isClaimed = false;
};

}  // namespace tilvane::ui
