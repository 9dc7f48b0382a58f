/*
 * Lets the player toggle music and sound and leave the level. The settings object reached through
 * the player prefs manager holds the truth: a toggle flips the value there and ShowSwitches
 * redraws both pictures from it, so the popup keeps no copy that could drift. A wish to leave is
 * noted in a flag while the popup closes, and the close-complete hook reads it.
 */
#include "level_scene/popups/SettingsPopupController.h"

#include "board/model/core/CoreSceneState.h"
#include "level_scene/CoreSceneStateManager.h"
#include "platform/di/Injector.h"
#include "platform/gui/Image.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::level {

void SettingsPopupController::Inject(di::Injector& in) { in(_playerPrefsManager)(_coreSceneStateManager)(_uiEventManager); }

void SettingsPopupController::Start() {
  _uiEventManager->SetButtonListener(musicButton, [this] { OnMusicClick(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(soundButton, [this] { OnSoundClick(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(exitButton, [this] { OnExitClick(); }, true, 0.5f);
  // The close button is the popup's own: its shared life wires it, as the back key.
  ShowSwitches();
}

void SettingsPopupController::ShowSwitches() {
  const storage::SettingsData& settings = *_playerPrefsManager->SettingsData;
  if (musicImage != nullptr) musicImage->sprite = settings.IsMusicOn() ? musicOnSprite : musicOffSprite;
  if (soundImage != nullptr) soundImage->sprite = settings.IsSoundOn() ? soundOnSprite : soundOffSprite;
}

void SettingsPopupController::OnMusicClick() {
  storage::SettingsData& settings = *_playerPrefsManager->SettingsData;
  settings.SetIsMusicOn(!settings.IsMusicOn());
  ShowSwitches();
}

void SettingsPopupController::OnSoundClick() {
  storage::SettingsData& settings = *_playerPrefsManager->SettingsData;
  settings.SetIsSoundOn(!settings.IsSoundOn());
  ShowSwitches();
}

void SettingsPopupController::OnExitClick() {
  // Must be set before ClosePopup, because OnCloseComplete decides by it.
  _isExit = true;
  ClosePopup();
}

void SettingsPopupController::OnCloseComplete() {
  // The board state is requested in both cases, so leaving makes two changes in this order: board,
  // then exit confirmation.
  _coreSceneStateManager->ChangeState(board::CoreSceneState::Board);
  if (_isExit) _coreSceneStateManager->ChangeState(board::CoreSceneState::ExitConfirmation);
}

}  // namespace tilvane::level
