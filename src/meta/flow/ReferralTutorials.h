// The referral tutorials. The map's one points at the referral button once the player reaches the level the
// record names; the button keeps its own action (the referral screen opens) and its first click ends the
// tutorial. The screen's one walks through the screen's reward bar, the player's code and the share button
// the first time the screen opens, one tap each. A step whose object is not in the scene ends the tutorial at
// once without its done flag, so the map is never left under the blur. Main thread only.
#pragma once
#include <cstdint>
#include <functional>

#include "meta/flow/MapTutorial.h"
#include "meta/flow/TutorialStepScript.h"

namespace tilvane::app {
class CoroutineHandler;
}

namespace tilvane::meta::flow::tutorials {

class ReferralMetaTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  // Not shown yet and the player's level at least the record's.
  [[nodiscard]] bool HasCondition() override;
  void StartTutorial(std::function<void()> onComplete) override;
  void FinishTutorial() override;

 private:
  void ShowButton();

  app::CoroutineHandler* _coroutineHandler = nullptr;
  TutorialStepScript _script;
  std::uint64_t _run = 0;
};

class ReferralTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  [[nodiscard]] bool HasCondition() override;
  void StartTutorial(std::function<void()> onComplete) override;
  void FinishTutorial() override;
  // Its screen closed mid-way: the run ends, not marked shown, so the next opening shows it again.
  void EndUnfinished();

 private:
  app::CoroutineHandler* _coroutineHandler = nullptr;
  TutorialStepScript _script;
};

}  // namespace tilvane::meta::flow::tutorials
