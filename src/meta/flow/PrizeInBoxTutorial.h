// The prize in box's three one-time hints over its game popup, each found by the popup's object names. The main
// one, when the first round starts: after a short wait the four boxes are lifted under arrows, and opening any
// of them (which opens it as usual) turns the arrow to the grand prize; a tap ends it, shown. The jester's
// points at the continue button until it is pressed (the popup marks it shown). The new stage's is marked shown
// as it starts, so it never shows twice, and points at the fifth level until a tap. A hint whose objects are
// missing ends at once (the main one unsaved), so the popup is never left blocked. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "meta/flow/MapTutorial.h"
#include "meta/flow/TutorialStepScript.h"

namespace tilvane::app {
class CoroutineHandler;
}

namespace tilvane::meta::flow::tutorials {

class PrizeInBoxTutorial final : public MapTutorial {
 public:
  // The objects the hints point at.
  static constexpr const char* BoxName = "SkeletonGraphic (Prize Box)-";  // 1 to 4
  static constexpr const char* CharacterName = "SkeletonGraphic (Character)";
  static constexpr const char* GrandPrizeName = "SkeletonGraphic (Grand Prize)";
  static constexpr const char* CollectedPrizesName = "CollectedPrizes";
  static constexpr const char* ContinueName = "Continue";
  static constexpr const char* NewStageLevelName = "Level (5)";
  static constexpr float ArrowScale = 0.85f;
  static constexpr int BoxCount = 4;

  // The script's way forward reaches the box listeners: it stops before they go.
  ~PrizeInBoxTutorial() override { _script.Stop(); }

  void Inject(di::Injector& in);

  [[nodiscard]] bool HasCondition() override;
  [[nodiscard]] bool HasJesterCondition() const;
  [[nodiscard]] bool HasNewStageCondition() const;
  void StartTutorial(std::function<void()> onComplete) override;
  void StartJesterTutorial();
  void StartNewStageTutorial();
  void FinishTutorial() override;

 private:
  void ShowHint(const app::LocalizationEntry& text);
  void PutBoxesBack();
  // The overlay goes, the collected row is drawn on top again and the map is free.
  void End();

  app::CoroutineHandler* _coroutineHandler = nullptr;
  TutorialStepScript _script;
  std::vector<engine::Ref<engine::GameObject>> _boxes;
  std::vector<std::function<void()>> _boxListeners;
  engine::Ref<engine::GameObject> _character;
  engine::Ref<engine::GameObject> _grandPrize;
  engine::Ref<engine::GameObject> _continueButton;
};

}  // namespace tilvane::meta::flow::tutorials
