#include "platform/engine/FrameServices.h"

namespace tilvane::engine {

void FrameServices::RunRoutines() {}
void FrameServices::RunTweens() {}
void FrameServices::KillTweensOf(const void*) {}
void FrameServices::Reset() {}

}  // namespace tilvane::engine
