// Application-wide view of the interface elements the second-generation events place: for a place, the
// (priority, element path) pairs of every event's placement module, in the events' order, skipping items
// without an element. Main thread only.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tilvane::di {
class Injector;
}

namespace tilvane::live_events {

class LiveEventCenter;

class LiveEventUIPlacementsManager {
 public:
  void Inject(di::Injector& in);
  void SetLiveEventCenter(LiveEventCenter* center) { _center = center; }

  std::vector<std::pair<int, std::string>> GetElements(std::string_view place) const;

 private:
  LiveEventCenter* _center = nullptr;
};

}  // namespace tilvane::live_events
