// Asks the player to rate the game. Confirm opens the build's store's rating page (CafeBazaar its rating
// page, GooglePlay and Dev the Google Play page, Myket its app page, Ios the App Store's rating page, SibApp
// its page; each only when that store can show it now; any other market nothing), then closes. Once closed
// it reports RateUsConfirm after a confirm, RateUsClose otherwise. Main thread only.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::analytics {
class DesignEventEmitter;
}
namespace tilvane::app {
struct BuildConfigs;
}
namespace tilvane::economy {
class StorePages;
}
namespace tilvane::gui {
class Button;
}

namespace tilvane::ui {

class UIEventManager;

class RatingPopupController final : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<RatingPopupController*> {};

  gui::Button* _confirmButton = nullptr;

  void Inject(di::Injector& in) override;
  void OnConfirm();
  bool IsConfirmed() const { return isConfirmed; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

 protected:
  void Start() override;

 private:
  UIEventManager* _uiEventManager = nullptr;
  analytics::DesignEventEmitter* _designEventEmitter = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  const economy::StorePages* _storePages = nullptr;
  bool isConfirmed = false;
};

}  // namespace tilvane::ui
