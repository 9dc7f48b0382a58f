// The offer of a rewarded advert after a won level: watched, the zone's reward is shown and granted when the
// player claims it. Closing, claimed or not, leaves the level for the map.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::di {
class DiContainer;
}
namespace tilvane::economy {
class AdNetworkManager;
class ResourceManager;
}  // namespace tilvane::economy
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::level {

class CoreSceneStateManager;

class ExtraGemAdPopupController : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<ExtraGemAdPopupController*> {};

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Button* watchButton = nullptr;
  gui::Text* rewardAmountText = nullptr;

  void OnWatchClick();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

 protected:
  void Start() override;

 private:
  void OnAdvertComplete();

  economy::AdNetworkManager* _adNetworkManager = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  CoreSceneStateManager* _coreSceneStateManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  di::DiContainer* _container = nullptr;
  bool _isClaimed = false;
};

}  // namespace tilvane::level
