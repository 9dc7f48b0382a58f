// The level scene's warning view of each kind of live event, as the core game's live events ask for it:
// the card bound under the kind's name (ViewId) is made on screen. A kind without a bound card has none.
#pragma once
#include <string_view>

#include "live_events/CoreGameLiveEventsManager.h"

namespace tilvane::di {
class DiContainer;
class Injector;
}  // namespace tilvane::di

namespace tilvane::level {

class LiveEventWarningViews final : public live_events::ILiveEventWarningViews {
 public:
  // The name a kind's card is bound under; empty for a kind the level shows no card for.
  static std::string_view ViewId(live_events::LiveEventType type);

  void Inject(di::Injector& in);
  bool HasWarning(live_events::LiveEventType type) const override;
  engine::Component* CreateWarning(live_events::LiveEventType type) override;

 private:
  di::DiContainer* _container = nullptr;
};

}  // namespace tilvane::level
