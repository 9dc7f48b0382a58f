// The elements the second-generation live events place (their placement modules), by the place's name.
// Application-wide; main thread only.
#pragma once
#include "ui/UIPlacementProvider.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class LiveEventUIPlacementsManager;
}

namespace tilvane::ui {

class LiveEventUIPlacementProvider : public UIPlacementProvider {
 public:
  void Inject(di::Injector& in);
  std::vector<std::pair<int, std::string>> GetElements(app::UIPlacement place) override;

 private:
  live_events::LiveEventUIPlacementsManager* _manager = nullptr;
};

}  // namespace tilvane::ui
