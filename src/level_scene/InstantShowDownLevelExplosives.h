// The level scene's side of what the instant showdown asks (live_events::IInstantShowDownLevel): the
// explosives the level has collected so far, from the level's collected items. It attaches itself to the
// manager for the scene's lifetime.
#pragma once
#include "live_events/instant_showdown/IInstantShowDownScenes.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::board {
class SessionDataContainer;
}
namespace tilvane::live_events {
class InstantShowDownManager;
}

namespace tilvane::level {

class InstantShowDownLevelExplosives final : public live_events::IInstantShowDownLevel,
                                             public di::IInitializable,
                                             public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;
  live_events::CollectedPieces CollectedExplosives() const override;

 private:
  live_events::InstantShowDownManager* _manager = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
};

}  // namespace tilvane::level
