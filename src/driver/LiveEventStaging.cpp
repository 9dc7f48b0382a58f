/*
 * Puts a live event into a named phase by editing copies of its server and client data around the
 * current time, then handing both back to the manager. StagePhase does not check the name itself,
 * so callers should test it with IsStagedPhase first.
 */
#include "driver/LiveEventStaging.h"

#include <algorithm>
#include <chrono>

#include "live_events/framework/BaseLiveEventManager.h"
#include "platform/core/Clock.h"
#include "storage/BinaryDate.h"

namespace tilvane::driver {

bool IsStagedPhase(const std::string& phase) {
  return phase == "preActive" || phase == "active" || phase == "postActive" || phase == "idle";
}

void StagePhase(live_events::BaseLiveEventManager& manager, const std::string& phase) {
  using namespace std::chrono;
  const std::int64_t now = duration_cast<seconds>(core::Clock::Current().UtcNow().time_since_epoch()).count();
  live_events::LiveEventServerData server = manager.liveEventServerData;
  server.number = std::max(server.number, 1);
  server.preStartTime = now - 2 * 86400;
  // Times are in seconds: for "active" at 1000000 the start is 913600 and the end 1172800, with
  // now between them.
  server.startTime = phase == "preActive" ? now + 2 * 86400 : now - 86400;
  server.endTime = now + 2 * 86400;
  server.deadline = server.endTime;
  // Must follow the assignments above, which would otherwise overwrite the zeros.
  if (phase == "idle") server.preStartTime = server.startTime = server.endTime = server.deadline = 0;
  live_events::LiveEventClientData client = manager.liveEventClientData;
  client.isPreActive = phase == "preActive";
  client.isActive = phase == "active";
  client.isPostActive = phase == "postActive";
  client.startTime = storage::BinaryDate::LocalNow(phase == "postActive" ? 2 * storage::BinaryDate::Day : 0);
  client.duration = 48;
  client.postActiveDuration = 48;
  // Setup goes first so that the timer pass works on the staged data.
  manager.Setup(server, client);
  manager.HandleTimer();
  manager.InvokeOnActivationStateChange();
}

}  // namespace tilvane::driver
