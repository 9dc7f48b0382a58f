// The description panel of one step of the referral ladder: its icon and text over a blurred background.
// The close button or a press on the panel hides both.
#pragma once
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::social {

class ReferralRewardHintController final : public engine::Component, public di::IInjectable {
 public:
  gui::CanvasGroup* singleRewardCanvasGroup = nullptr;
  gui::Image* singleRewardIcon = nullptr;
  engine::GameObject* blurBackground = nullptr;
  gui::Text* description = nullptr;
  gui::Button* closeButton = nullptr;
  // The panel's own press target.
  gui::Button* panelButton = nullptr;

  void Inject(di::Injector& in) override;
  void SetupSingleReward(const std::string& icon, const std::string& desc);
  void Close();
  bool IsOpen() const { return _open; }

 protected:
  void Awake() override;

 private:
  void SetShown(bool shown);

  ui::UIEventManager* _uiEventManager = nullptr;
  bool _open = false;
};

}  // namespace tilvane::social
