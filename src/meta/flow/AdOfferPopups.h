// The two popups that offer a rewarded advert on the map: a free life when the player is out of lives, and
// a free rainbow before a level. The ad network manager shows the advert and grants its reward; these only
// offer it and move the map on. A completed free-life advert closes its popup; the rainbow popup, however
// it closes (advert, close button or Back), lets the map go on to the level's status. Main thread only.
#pragma once
#include "app/config/LocalizationEntry.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class StringDatabase;
}
namespace tilvane::economy {
class AdNetworkManager;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

class MetaGameStateManager;

class FreeLifeAdPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<FreeLifeAdPopupController*> {};

  // Set by the template.
  gui::Button* watchButton = nullptr;
  gui::Text* descriptionText = nullptr;
  app::LocalizationEntry descriptionString;  // one argument, "{0}", the lives the advert gives

  void Inject(di::Injector& in) override;
  void OnWatchClicked();
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;

 private:
  ui::UIEventManager* _uiEventManager = nullptr;
  economy::AdNetworkManager* _adNetworkManager = nullptr;
  app::StringDatabase* _stringDatabase = nullptr;
};

class RainbowAdPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<RainbowAdPopupController*> {};

  // Set by the template.
  gui::Button* watchButton = nullptr;

  void Inject(di::Injector& in) override;
  void OnWatchClicked();
  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override {}

 protected:
  void Start() override;

 private:
  ui::UIEventManager* _uiEventManager = nullptr;
  economy::AdNetworkManager* _adNetworkManager = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
};

}  // namespace tilvane::meta
