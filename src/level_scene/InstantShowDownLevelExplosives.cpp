/*
 * Attaches this level to the event manager on Initialize, detaches it on Dispose, and reports the
 * explosives collected in the session. Both injected objects are optional: without the manager the
 * two calls do nothing, and without session data the report is empty.
 */
#include "level_scene/InstantShowDownLevelExplosives.h"

#include "board/model/core/CollectiveItemsData.h"
#include "board/model/core/SessionDataContainer.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "platform/di/Injector.h"

namespace tilvane::level {

void InstantShowDownLevelExplosives::Inject(di::Injector& in) { in.Optional(_manager).Optional(_sessionDataContainer); }

void InstantShowDownLevelExplosives::Initialize() {
  if (_manager) _manager->AttachLevel(this);
}

void InstantShowDownLevelExplosives::Dispose() {
  if (_manager) _manager->DetachLevel(this);
}

live_events::CollectedPieces InstantShowDownLevelExplosives::CollectedExplosives() const {
  live_events::CollectedPieces explosives;
  if (!_sessionDataContainer) return explosives;
  // The result is built anew on each call, so it does not follow later changes to the session's
  // counts.
  for (const auto& [kind, amount] : _sessionDataContainer->GetData<board::CollectiveItemsData>().NumberOfCollectedExplosives)
    explosives.emplace(static_cast<std::int32_t>(kind), amount);
  return explosives;
}

}  // namespace tilvane::level
