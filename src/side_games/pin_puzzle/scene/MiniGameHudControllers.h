// The puzzle's heads-up display: the top buttons (exit, reload, skip), hidden in the player's first main
// level and from game over until a restart. The buttons go through the UI event hub (tap lock, 0.5 s).
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::level {
class MiniGameManager;
}
namespace tilvane::ui {
class UIEventManager;
}
namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::side_games::pin_puzzle {

class LevelData;
class LevelLoader;

// Hides the button container at game over and shows it again on restart. The handlers it adds in
// Start live until OnDestroy, so the level record must still exist then.
class HUDCanvasController final : public engine::Component {
 public:
  engine::GameObject* topButtonsContainer = nullptr;
  void Inject(di::Injector& in);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool InFirstMainLevel() const;
  LevelData* _levelData = nullptr;
  // Optional: when null, the player is taken not to be in the first main level.
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  // Handler ids returned by the level record's events, kept so that OnDestroy can remove exactly
  // these two.
  std::uint64_t _gameOver = 0, _restart = 0;
};

// Asks the manager to prompt for leaving, and reports the exit from the callback passed to that
// prompt.
class ExitButtonController final : public engine::Component {
 public:
  gui::Button* exitButton = nullptr;
  void Inject(di::Injector& in);

 protected:
  void Start() override;

 private:
  level::MiniGameManager* _miniGameManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  // Optional: when null, the exit works the same but nothing is reported.
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
};

// Reloads through the loader, passing false where the lose popup passes true for a new attempt.
class ReloadButtonController final : public engine::Component {
 public:
  gui::Button* reloadButton = nullptr;
  void Inject(di::Injector& in);

 protected:
  void Start() override;

 private:
  LevelData* _levelData = nullptr;
  LevelLoader* _levelLoader = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

// Leaves the whole skip flow to the manager's prompt and passes it no callbacks.
class SkipButtonController final : public engine::Component {
 public:
  gui::Button* skipButton = nullptr;
  void Inject(di::Injector& in);

 protected:
  void Start() override;

 private:
  level::MiniGameManager* _miniGameManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::side_games::pin_puzzle
