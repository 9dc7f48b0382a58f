// The handlers of the map's own popups that the heads-up display opens: the exit confirmation (Back key),
// the update popup (update button), the free-gem advert's reward (video button) and the star information
// (star bar). None shows by itself; each has priority 0. The exit and update popups arrive with their
// screens: until then their handlers log that nothing is there and close at once, so the queue moves on.
#pragma once
#include <cstdint>
#include <string>

#include "app/services/LogHelper.h"
#include "economy/shop/AdNetworkManager.h"
#include "meta/flow/PopupHandlerViaFactory.h"
#include "meta/flow/StarInfoPopupController.h"
#include "platform/di/Injector.h"
#include "storage/AdZone.h"
#include "ui/kit/PurchaseRewardController.h"

namespace tilvane::meta {

// Opened only by other code: never by itself, priority 0, nothing on show.
template <class TController>
class OpenedPopupHandler : public PopupHandlerViaFactory<TController, typename TController::Factory> {
 public:
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override {}
};

// A handler whose popup is not in this build yet: shown, it logs and closes itself.
class ScreenlessPopupHandler : public PopupHandler {
 public:
  void CreatePopup() override {}
  void ClosePopup() override { OnClose(); }
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override {
    app::LogHelper::WriteLog(std::string("[") + Name() + "]: its popup is not in this build yet");
    OnClose();
  }

 protected:
  virtual const char* Name() const = 0;
};

class ExitConfirmationPopupHandler final : public ScreenlessPopupHandler {
 protected:
  const char* Name() const override { return "ExitConfirmationPopupHandler"; }
};

class UpdatePopupHandler final : public ScreenlessPopupHandler {
 protected:
  const char* Name() const override { return "UpdatePopupHandler"; }
};

class FreeGemAdPopupHandler final
    : public PopupHandlerViaFactory<ui::PurchaseRewardController, ui::PurchaseRewardController::Factory,
                                    ui::PurchaseRewardPopupData> {
 public:
  void Inject(di::Injector& in) {
    in.WithId(ui::PurchaseRewardController::FreeCoinAdId, _popupFactory)(_adNetworkManager);
  }
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override {}
  ui::PurchaseRewardPopupData GetFactoryParam() override {
    ui::PurchaseRewardPopupData data;
    data.ShopItems = {_adNetworkManager->GetAdReward(storage::AdZone::FreeGem)};
    data.OnRewardClaimed = [] {};
    data.ShouldSendPurchaseRewardClaimEvent = false;
    return data;
  }

 private:
  economy::AdNetworkManager* _adNetworkManager = nullptr;
};

class StarInfoPopupHandler final : public OpenedPopupHandler<StarInfoPopupController> {};

}  // namespace tilvane::meta
