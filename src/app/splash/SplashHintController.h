// A hint rotator for any splash screen: ShowHints() starts rotating the authored hints on its text until the
// component is disabled. It takes nothing from a container; its template hands it the hint record.
#pragma once
#include "app/config/SplashHintConfig.h"
#include "app/splash/SplashHintLoop.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Text;
}

namespace tilvane::app {

class SplashHintController final : public engine::Component {
 public:
  // Set by the template.
  gui::Text* hintText = nullptr;
  SplashHintConfig hintConfig;

  void ShowHints();
  bool IsShowingHints() const { return _hints.IsRunning(); }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  SplashHintLoop _hints;
};

}  // namespace tilvane::app
