#include "platform/engine/FrameServices.h"

#include "platform/async/Scheduler.h"
#include "platform/tween/TweenManager.h"

namespace tilvane::engine {

void FrameServices::Initialize() { async::Scheduler::Main(); }
void FrameServices::RunRoutines() { async::Scheduler::Main().Update(); }
void FrameServices::RunTweens() { tween::TweenManager::Instance().Update(); }
void FrameServices::KillTweensOf(const void* target) { tween::TweenManager::Instance().KillTarget(target); }
void FrameServices::Reset() {
  async::Scheduler::Main().Reset();
  tween::TweenManager::Instance().Reset();
}

}  // namespace tilvane::engine
