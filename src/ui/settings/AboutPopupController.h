// The about popup: the terms of use and privacy policy pages, and the game's version in each of its texts.
#pragma once
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
struct BuildConfigs;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class UIEventManager;

class AboutPopupController final : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<AboutPopupController*> {};

  gui::Button* termsOfUseButton = nullptr;
  gui::Button* privacyPolicyButton = nullptr;
  std::vector<gui::Text*> versionTexts;

  void Inject(di::Injector& in) override;

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 private:
  UIEventManager* _uiEventManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
};

}  // namespace tilvane::ui
