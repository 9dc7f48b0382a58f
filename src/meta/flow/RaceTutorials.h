// The tutorials of the race and quest popups, shown the first time the player opens them. The knight race and
// the space race walk through the popup and its info button (two taps; the popup's own action runs before the
// done flag is saved); the lava quest points at its info button only, with no text, and its tap opens the
// event's information. Their starts leave the scene's running flag as it was; their ends clear it. The instant
// showdown's tutorial, offered while the player is out of a competition, explains the event and ends only on
// a tap on its start button, which then starts the match. The NL leaderboard's tutorial, told by Zara, walks
// through the first row's medals and rank, the list, the tickets and at last the play button, whose click (and
// not a tap elsewhere) ends it while the play action runs. Each is a short table of steps
// (TutorialStepScript). Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "meta/flow/MapTutorial.h"
#include "meta/flow/TutorialStepScript.h"

namespace tilvane::app {
struct BuildConfigs;
struct DesignConfigs;
struct KnightRaceConfig;
struct KnightRaceTutorial;
struct MedalRaceConfig;
class StringDatabase;
struct SpaceRaceConfig;
}
namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::gui {
class Button;
class RectTransform;
}
namespace tilvane::live_events {
class InstantShowDownManager;
class LeaderboardRecordController;
class MedalRaceManager;
}
namespace tilvane::storage {
class KnightRaceData;
}

namespace tilvane::meta::flow::tutorials {

// The knight race's and the space race's walk: the popup through a hole with the first text, then the info
// button with an arrow and the second text.
class RaceTutorial : public MapTutorial {
 public:
  [[nodiscard]] bool HasCondition() override;
  // It needs the popup's parts: started without them it ends at once, not done.
  void StartTutorial(std::function<void()> onComplete) override;
  void StartTutorial(gui::RectTransform& popupTransform, gui::RectTransform& infoButtonRect,
                     std::function<void()> step2EndAction);
  void FinishTutorial() override;

 protected:
  [[nodiscard]] virtual const app::KnightRaceTutorial& Config() const = 0;
  [[nodiscard]] virtual storage::KnightRaceData& Data() const = 0;

 private:
  TutorialStepScript _script;
  engine::Ref<gui::RectTransform> _popup;
  engine::Ref<gui::RectTransform> _infoButton;
  std::function<void()> _step2EndAction;
};

class KnightRaceTutorial final : public RaceTutorial {
 public:
  void Inject(di::Injector& in);

 protected:
  [[nodiscard]] const app::KnightRaceTutorial& Config() const override;
  [[nodiscard]] storage::KnightRaceData& Data() const override;

 private:
  const app::KnightRaceConfig* _knightRaceConfig = nullptr;
};

class SpaceRaceTutorial final : public RaceTutorial {
 public:
  void Inject(di::Injector& in);

 protected:
  [[nodiscard]] const app::KnightRaceTutorial& Config() const override;
  [[nodiscard]] storage::KnightRaceData& Data() const override;

 private:
  const app::SpaceRaceConfig* _spaceRaceConfig = nullptr;
};

class LavaQuestTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  [[nodiscard]] bool HasCondition() override;
  // It needs the info button: started without it it ends at once, not done.
  void StartTutorial(std::function<void()> onComplete) override;
  void StartTutorial(gui::RectTransform& infoButtonRect, std::function<void()> openInfoAction);
  void FinishTutorial() override;

 private:
  TutorialStepScript _script;
  engine::Ref<gui::RectTransform> _infoButton;
  std::function<void()> _openInfoAction;
};

// The medal race's walk, one tap a step: the race and its first prize, the progress, the play button, the
// board with three arrows on the play button while the popup's play action runs, and the number of levels.
class MedalRaceTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  // The race runs and the tutorial is not done.
  [[nodiscard]] bool HasCondition() override;
  // It needs the play button: started without it it ends at once, not done.
  void StartTutorial(std::function<void()> onComplete) override;
  void StartTutorial(std::function<void()> playButtonAction, gui::RectTransform* playButton);
  void FinishTutorial() override;

 private:
  [[nodiscard]] std::string FirstPrizeText() const;

  const app::MedalRaceConfig* _medalRaceConfig = nullptr;
  live_events::MedalRaceManager* _medalRaceManager = nullptr;
  const app::StringDatabase* _strings = nullptr;
  TutorialStepScript _script;
  engine::Ref<gui::RectTransform> _playButton;
  std::function<void()> _playButtonAction;
};

class InstantShowDownTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  // The event runs, the player is out of a competition and the tutorial is not done.
  [[nodiscard]] bool HasCondition() override;
  // It needs the start button: started without it it ends at once, not done.
  void StartTutorial(std::function<void()> onComplete) override;
  void StartTutorial(gui::Button* startButton, std::function<void()> startMatch);
  void FinishTutorial() override;

 private:
  live_events::InstantShowDownManager* _instantShowDownManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  TutorialStepScript _script;
  engine::Ref<gui::Button> _startButton;
  std::function<void()> _startMatch;
};

class NLTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  // The NL event runs and the tutorial is not done.
  [[nodiscard]] bool HasCondition() override;
  // It needs the popup's parts: started without them it ends at once, not done.
  void StartTutorial(std::function<void()> onComplete) override;
  void StartTutorial(gui::RectTransform& recordsContainer, live_events::LeaderboardRecordController& firstRecord,
                     gui::RectTransform& ticketBar, gui::Button& playButton);
  void FinishTutorial() override;

 private:
  void ShowSteps();
  void Hole(engine::GameObject* target, bool round = false);
  void Say(const app::LocalizationEntry& entry, engine::Vector2 position, const std::string& before = {});
  void Arrow(engine::GameObject* target, float angle, engine::Vector2 offset);

  app::CoroutineHandler* _coroutineHandler = nullptr;
  app::BuildConfigs* _buildConfigs = nullptr;
  app::DesignConfigs* _designConfigs = nullptr;
  TutorialStepScript _script;
  engine::Ref<gui::RectTransform> _records;
  engine::Ref<live_events::LeaderboardRecordController> _firstRecord;
  engine::Ref<gui::RectTransform> _ticketBar;
  engine::Ref<gui::Button> _playButton;
  std::uint64_t _run = 0;
};

}  // namespace tilvane::meta::flow::tutorials
