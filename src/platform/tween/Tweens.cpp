/*
 * Creates empty sequences and delayed calls, registering each with the manager so it runs from the
 * next update.
 */
#include "platform/tween/Tweens.h"

namespace tilvane::tween {

Sequence NewSequence() {
  auto core = std::make_shared<SequenceCore>();
  // Copied, not moved: the manager and the returned handle share ownership.
  TweenManager::Instance().Register(core);
  return Sequence(std::move(core));
}

Tween DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale) {
  auto core = std::make_shared<DelayCore>(seconds);
  core->SetOnComplete(std::move(callback));
  core->SetUnscaled(ignoreTimeScale);
  return detail::Register(std::move(core));
}

}  // namespace tilvane::tween
