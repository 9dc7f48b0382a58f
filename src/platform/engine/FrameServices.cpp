#include "platform/engine/FrameServices.h"

#include "platform/async/Scheduler.h"
#include "platform/tween/TweenManager.h"

namespace tilvane::engine {

void FrameServices::Initialize() { async::Scheduler::Main(); }
// Each frame's services are looked up once: both live as long as the process.
void FrameServices::RunRoutines() {
  static async::Scheduler& scheduler = async::Scheduler::Main();
  scheduler.Update();
}
void FrameServices::RunTweens() {
  static tween::TweenManager& tweens = tween::TweenManager::Instance();
  tweens.Update();
}
void FrameServices::KillTweensOf(const void* target) { tween::TweenManager::Instance().KillTarget(target); }
void FrameServices::Reset() {
  async::Scheduler::Main().Reset();
  tween::TweenManager::Instance().Reset();
}

}  // namespace tilvane::engine
