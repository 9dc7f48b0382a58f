// The super ball's event popup: each time it opens, the bar shows the wins counted out of the wins needed,
// and the description says how many wins are still missing (inProgressText, "{0}" the number) or, at the
// target, activatedText.
#pragma once
#include <string>

#include "live_events/screens/LiveEventPopupController.h"

namespace tilvane::gui {
class Slider;
}

namespace tilvane::live_events {

class SuperBallManager;

class SuperBallPopupController : public LiveEventPopupController {
 public:
  // The id of its factory, which the map's event popup takes for the super ball.
  static constexpr const char* FactoryId = "SuperBall";

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Slider* progression = nullptr;
  gui::Text* description = nullptr;
  // The texts' entries of the live events' string table, and the texts used where they have none.
  std::string inProgressKey = "superBall.inProgress";
  std::string activatedKey = "superBall.activated";
  std::string inProgressText = "{0} more wins to get the super ball!";
  std::string activatedText = "The super ball is yours!";

  // The popup's texts for the manager's counts now.
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }

 private:
  SuperBallManager* _superBallManager = nullptr;
  const app::StringDatabase* _superBallStrings = nullptr;
};

}  // namespace tilvane::live_events
