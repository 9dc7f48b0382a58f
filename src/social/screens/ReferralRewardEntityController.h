// One step of the referral ladder in the referral popup: its icon, its number, a tick once the step is paid,
// and a press that opens the step's description in the popup's hint panel.
#pragma once
#include <string>

#include "app/config/RewardContent.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
struct GroupFeatureConfig;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
class UIHelper;
}  // namespace tilvane::ui

namespace tilvane::social {

class ConfigTexts;
class ReferralRewardHintController;

class ReferralRewardEntityController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<ReferralRewardEntityController*> {};

  gui::Text* numberText = nullptr;
  gui::Image* icon = nullptr;
  engine::GameObject* tick = nullptr;
  gui::Button* _btn = nullptr;
  // The popup's hint panel; set by the popup before Setup.
  ReferralRewardHintController* hint = nullptr;

  void Inject(di::Injector& in) override;
  // `num` counts from 1.
  void Setup(int num, const app::RewardContent& reward);
  // Shows the tick once ReferralRewardStep has reached `num`; never hides it.
  void CheckForDone(int num);
  void ShowHint();
  int Index() const { return _index; }
  const std::string& Desc() const { return desc; }

 private:
  std::string IconOf(const app::RewardContent& reward) const;

  const app::GroupFeatureConfig* _groupFeatureConfig = nullptr;
  const ConfigTexts* _texts = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  const ui::UIHelper* _uiHelper = nullptr;
  int _index = 0;
  std::string desc;
  std::string _icon;
  bool _bound = false;
};

}  // namespace tilvane::social
