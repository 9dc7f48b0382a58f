// The island treasure's popup: how many levels are left before the chest opens; its continue button closes
// it. The opener gives the number (SetRemainedLevels).
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class UIEventManager;

class IslandTreasurePopupController : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<IslandTreasurePopupController*> {};

  void Inject(di::Injector& in) override;

  gui::Text* _remainedLevelsNumber = nullptr;
  gui::Button* _continueButton = nullptr;

  void SetRemainedLevels(int levels);
  int RemainedLevels() const { return _remainedLevels; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;

 private:
  UIEventManager* _uiEventManager = nullptr;
  int _remainedLevels = 0;
};

// Registers the popup's template at `path` (nothing when empty or already registered).
void RegisterIslandTreasurePopup(const std::string& path);

}  // namespace tilvane::ui
