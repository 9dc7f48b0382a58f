// The glow of a firing rainbow. `Setup` places it (a super ball swaps in its own skeleton); `StartAction` plays
// the start animation, if any, then the main one. A double rainbow's glow lights its own burst and goes after
// `doubleRainbowDestroyDelay`; a single glow lights its burst and, when its animation does not loop, goes as
// the animation ends. `DestroyEffect` ends the glow with its "explosion" only when the record allows it, so the
// ice cream's own view, which serves as its glow, stays on the board.
#pragma once
#include <string>

#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
class TrackEntry;
}  // namespace tilvane::anim
namespace tilvane::app {
class CoroutineHandler;
}

namespace tilvane::board_view {

class RainbowEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<RainbowEffectController*> {};

  // Set by the template; the effects are template paths, and any may be missing.
  anim::SkeletonAnimation* skeletonAnimation = nullptr;
  std::string doubleRainbowEffect;
  std::string singleRainbowEffect;
  float doubleRainbowDestroyDelay = 1.0f;
  std::string superRainbowBallAnimation;

  void Inject(di::Injector& in);

  void Setup(RainbowEffectData data);
  void StartAction();
  void DestroyEffect();

  const RainbowEffectData& Data() const { return _data; }

 protected:
  void Awake() override;

 private:
  void PlayMainAnimation();
  void OnAnimationComplete(const anim::TrackEntry& entry);
  void DestroySelf();

  RainbowEffectData _data{};
  app::CoroutineHandler* _coroutineHandler = nullptr;
  // What the next completed animation means.
  enum class Awaiting { Nothing, StartAnimation, MainAnimation, Explosion } _awaiting = Awaiting::Nothing;
  bool _listening = false;
};

}  // namespace tilvane::board_view
