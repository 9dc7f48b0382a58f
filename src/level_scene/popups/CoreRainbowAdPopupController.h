// The offer of a rewarded advert before a lost level is offered again: watched, the next attempt starts with
// a rainbow piece. Closing, watched or not, goes on to the offer to play again.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::economy {
class AdNetworkManager;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::level {

struct CoreSceneData;
class CoreSceneStateManager;

class CoreRainbowAdPopupController : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<CoreRainbowAdPopupController*> {};

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Button* watchButton = nullptr;

  void OnWatchClick();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

 protected:
  void Start() override;

 private:
  economy::AdNetworkManager* _adNetworkManager = nullptr;
  CoreSceneData* _coreSceneData = nullptr;
  CoreSceneStateManager* _coreSceneStateManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::level
