// A hint rotator for any splash screen: ShowHints() starts rotating the authored hints on its text until the
// component is disabled. It takes nothing from a container: its template hands it the installer of the hint
// record, as the start-up screen's does, and the loop reads the installer's record at each pick.
#pragma once
#include "app/splash/SplashHintLoop.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Text;
}

namespace tilvane::app {

class SplashHintConfigInstaller;

class SplashHintController final : public engine::Component {
 public:
  // Set by the template; the installer must outlive the component.
  gui::Text* hintText = nullptr;
  const SplashHintConfigInstaller* splashHintConfigInstaller = nullptr;

  // Starts the hint loop; without a text or an installer there is nothing to show. Once the component has
  // been disabled, the loop stays ended.
  void ShowHints();
  bool IsShowingHints() const { return _showHint && _hints.IsRunning(); }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool _showHint = true;
  SplashHintLoop _hints;
};

}  // namespace tilvane::app
