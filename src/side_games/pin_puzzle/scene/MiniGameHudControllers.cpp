/*
 * Shows and hides the puzzle's top buttons by the level record's events, and ties the exit, reload
 * and skip buttons to the manager and the loader. Injection has to come before Start, which uses
 * the injected pointers without checks.
 */
#include "side_games/pin_puzzle/scene/MiniGameHudControllers.h"

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/MiniGameEventEmitter.h"
#include "level_scene/MiniGameManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "side_games/pin_puzzle/LevelData.h"
#include "side_games/pin_puzzle/LevelLoader.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::side_games::pin_puzzle {

void HUDCanvasController::Inject(di::Injector& in) { in(_levelData).Optional(_playerPrefsManager); }

bool HUDCanvasController::InFirstMainLevel() const {
  // Without the optional preferences the answer is false, so the buttons stay visible.
  return _playerPrefsManager != nullptr && _playerPrefsManager->CoreGameData != nullptr &&
         _playerPrefsManager->CoreGameData->CurrentLevel() == 1;
}

void HUDCanvasController::Start() {
  if (topButtonsContainer != nullptr && InFirstMainLevel()) topButtonsContainer->SetActive(false);
  _gameOver = _levelData->OnGameOver.Add([this] {
    if (topButtonsContainer != nullptr) topButtonsContainer->SetActive(false);
  });
  _restart = _levelData->OnRestart.Add([this] {
    // A restart brings the buttons back after game over, except in the first main level, where
    // Start hid them and they must stay hidden.
    if (topButtonsContainer != nullptr && !InFirstMainLevel()) topButtonsContainer->SetActive(true);
  });
}

void HUDCanvasController::OnDestroy() {
  // A controller destroyed before injection has nothing to remove. Otherwise both handlers must
  // go, since they capture this object and the record can outlive it.
  if (_levelData == nullptr) return;
  _levelData->OnGameOver.Remove(_gameOver);
  _levelData->OnRestart.Remove(_restart);
}

void ExitButtonController::Inject(di::Injector& in) {
  in(_miniGameManager)(_uiEventManager).Optional(_analyticsEventEmitter);
}

void ExitButtonController::Start() {
  _uiEventManager->SetButtonListener(exitButton, [this] {
    // The level number is read now: leaving for the map may move it on.
    const std::optional<int> index = _miniGameManager->GetCurrentLevelIndex();
    // Index 4 is reported as level 5; no current index is passed on as no number.
    const std::optional<int> number = index ? std::optional<int>(*index + 1) : std::nullopt;
    // Copied to a local so that the exit callback does not reach through this controller.
    analytics::AnalyticsEventEmitter* analytics = _analyticsEventEmitter;
    _miniGameManager->PromptExit(
        [analytics, number] {
          if (analytics != nullptr) analytics->MiniGame().OnExit(number);
        },
        nullptr);
  });
}

void ReloadButtonController::Inject(di::Injector& in) { in(_levelData)(_levelLoader)(_uiEventManager); }

void ReloadButtonController::Start() {
  _uiEventManager->SetButtonListener(reloadButton, [this] {
    // Ignored once the level is won; during play or after a loss the button still reloads.
    if (_levelData->IsGameOver() && _levelData->Won()) return;
    _levelLoader->Reload(false);
  });
}

void SkipButtonController::Inject(di::Injector& in) { in(_miniGameManager)(_uiEventManager); }

void SkipButtonController::Start() {
  _uiEventManager->SetButtonListener(skipButton, [this] { _miniGameManager->PromptSkip(nullptr, nullptr); });
}

}  // namespace tilvane::side_games::pin_puzzle
