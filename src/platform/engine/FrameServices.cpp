#include "platform/engine/FrameServices.h"

#include "platform/async/Scheduler.h"

namespace tilvane::engine {

void FrameServices::Initialize() { async::Scheduler::Main(); }
void FrameServices::RunRoutines() { async::Scheduler::Main().Update(); }
void FrameServices::RunTweens() {}
void FrameServices::KillTweensOf(const void*) {}
void FrameServices::Reset() { async::Scheduler::Main().Reset(); }

}  // namespace tilvane::engine
