// The popup that announces the fashion game on the map, once its activation scenario has played: its button
// closes it. Made by its factory from the template registered under the interface's prefab path.
#pragma once
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::side_games {

class IFashionMiniTutorial;

class FashionActivationPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<FashionActivationPopupController*> {};

  // Registers the popup's template under `path`, once.
  static void RegisterTemplate(const std::string& path);

  void Inject(di::Injector& in) override;
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

  gui::Button* button = nullptr;

 protected:
  void Start() override;

 private:
  ui::UIEventManager* _uiEventManager = nullptr;
  IFashionMiniTutorial* _miniTutorial = nullptr;
};

}  // namespace tilvane::side_games
