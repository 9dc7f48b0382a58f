// The teams tournament's line in the level scene's combined leave warning: the collection's entry follows the
// tournament's phase (on while it is active) and carries the tournament's warning. The tournament (teams) and
// the collection (level scene) do not know each other; this binds them.
#pragma once
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::level {
class LiveEventsCollection;
}
namespace tilvane::teams {
class TeamsTournamentManager;
}

namespace tilvane::app {

class TeamsTournamentLeaveWarning final : public di::IInitializable, public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;
  // Copies the tournament's phase and warning into the collection's entry.
  void Refresh();

 private:
  teams::TeamsTournamentManager* _manager = nullptr;
  level::LiveEventsCollection* _events = nullptr;
  core::Event<>::Id _subscription = 0;
};

}  // namespace tilvane::app
