// The cat event's tutorial, shown on the event's screen the first time it opens. The cat comes out (lifted
// above the blur, in her place) and says hello, then, with the screen held, shows her moods: each text comes only when the cat's animation before it
// has played out (a tap meanwhile does nothing), and the last one points at the flower counter, lifted above
// the blur. The last tap puts the counter back, sends the cat away, runs the screen's action and saves the flag.
//
// The cat's animations play on track 0: a start animation once, then its idle looping. Only the completion of
// the animation waited for moves the tutorial on; any other completion (the idle's loops, another track) is
// ignored. A start without the screen's parts, or the screen closed mid-way, ends it, not done. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "meta/flow/MapTutorial.h"
#include "meta/flow/TutorialStepScript.h"

namespace tilvane::anim {
class SkeletonAnimation;
class TrackEntry;
}
namespace tilvane::gui {
class RectTransform;
}

namespace tilvane::meta::flow::tutorials {

class CatEventTutorial final : public MapTutorial {
 public:
  static constexpr const char* IdleAnimation = "step_1_2_5_idle";
  static constexpr const char* Step3StartAnimation = "step_3_start";
  static constexpr const char* Step3IdleAnimation = "step_3_idle";
  static constexpr const char* Step4StartAnimation = "step_4_start";
  static constexpr const char* Step4IdleAnimation = "step_4_idle";
  static constexpr const char* Step4ToStep5Animation = "step_4_to_step_5";
  static constexpr int AnimationTrack = 0;

  void Inject(di::Injector& in);

  // The flag is not set.
  [[nodiscard]] bool HasCondition() override;
  void StartTutorial(std::function<void()> onComplete) override;
  void StartTutorial(anim::SkeletonAnimation& spine, gui::RectTransform& flowers, std::function<void()> onComplete);
  void FinishTutorial() override;

  // The animation whose completion the tutorial waits for; empty while it waits for none.
  [[nodiscard]] const std::string& CurrentAnimationName() const { return currentAnimationName; }

 private:
  // Plays `start` once, then `idle` looping, and moves on when `start` completes.
  TutorialStepScript::Wait AfterAnimation(const char* start, const char* idle);
  void OnAnimationComplete(anim::TrackEntry& entry);
  void StopListening();
  void OnScreenClosed();
  void Unlisten();
  // The lifted cat and counter back in their screen.
  void PutBack();

  TutorialStepScript _script;
  engine::Ref<anim::SkeletonAnimation> _spine;
  engine::Ref<gui::RectTransform> _flowers;
  engine::Ref<engine::Component> _screen;
  std::string currentAnimationName;
  std::function<void()> onCompleteCallback;
  std::uint64_t _completeListener = 0;
  std::uint64_t _closed = 0;
  bool _flowersLifted = false;
  bool _spineLifted = false;
};

}  // namespace tilvane::meta::flow::tutorials
