/*
 * Drives the button, the screen overlay and the sound of fast-forward from the four events of the
 * shared TaskData: started, stopped, paused and resumed. The button asks TaskStepManager to start
 * fast-forward and does not touch the other two; they react to the events. Each component
 * subscribes in OnEnable and unsubscribes in OnDisable, with a filled id list meaning that it is
 * subscribed. Handlers that show the overlay or start the sound check IsInFastForward again,
 * because an event alone does not prove that fast-forward is running.
 */
#include "meta/flow/FastForwardController.h"

#include <algorithm>

#include "app/audio/AudioItems.h"
#include "app/audio/AudioManager.h"
#include "app/audio/MusicManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/TaskStepManager.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/core/Random.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/gui/Image.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/actions/GameAction.h"
#include "ui/kit/actions/MaterialProperties.h"

namespace tilvane::meta {
namespace {

// Adds `handler` to `event` for as long as `owner` lives; the ids go to `ids` for removal.
template <class TOwner, class TEvent, class THandler>
void Listen(TOwner* owner, TEvent& event, std::vector<std::uint64_t>& ids, THandler handler) {
  // The handler holds a checked reference instead of a bare pointer, so an event raised after the
  // owner is gone does nothing.
  const engine::Ref<TOwner> self(owner);
  ids.push_back(event.Add([self, handler] {
    if (TOwner* alive = self.Get()) handler(*alive);
  }));
}

void StopListening(TaskData* data, std::vector<std::uint64_t>& ids) {
  if (data != nullptr)
    for (std::uint64_t id : ids) {
      data->FastForwardStarted.Remove(id);
      data->FastForwardStopped.Remove(id);
      data->FastForwardPaused.Remove(id);
      data->FastForwardResumed.Remove(id);
    }
  // The list must end up empty even without task data, because OnEnable takes a filled list as a
  // sign that it is already subscribed and would skip subscribing.
  ids.clear();
}

// Each of the three sounds may be left out.
void PlayIfAny(app::AudioManager& audio, const app::AudioEntry& entry) {
  if (const app::AudioItem* item = app::ItemOf(entry)) audio.PlayUiSfx(item);
}

}  // namespace

// Button.

void FastForwardButtonController::Inject(di::Injector& in) {
  in(uiEventManager)(metaGameStateManager)(taskData)(taskStepManager);
  in.Optional(taskConfigs);
}

void FastForwardButtonController::Start() {
  const engine::Ref<FastForwardButtonController> self(this);
  uiEventManager->SetButtonListener(button, [self] {
    if (FastForwardButtonController* alive = self.Get()) alive->OnClick();
  });
  // StateChanged reports only later changes, so the rule is applied once here for a button created
  // when the Task state is already current.
  ApplyStateRule();
}

void FastForwardButtonController::OnEnable() {
  // A repeated enable must not subscribe twice; the task listener list stands for the state
  // listener too, since both are added and removed together.
  if (!_taskListeners.empty()) return;
  const engine::Ref<FastForwardButtonController> self(this);
  _stateListener = metaGameStateManager->StateChanged.Add([self] {
    if (FastForwardButtonController* alive = self.Get()) alive->ApplyStateRule();
  });
  Listen(this, taskData->FastForwardStopped, _taskListeners, [](auto& button) { button.ApplyStateRule(); });
  Listen(this, taskData->FastForwardPaused, _taskListeners, [](auto& button) { button.Hide(); });
  Listen(this, taskData->FastForwardResumed, _taskListeners, [](auto& button) { button.Show(); });
}

void FastForwardButtonController::OnDisable() {
  if (_stateListener != 0) metaGameStateManager->StateChanged.Remove(_stateListener);
  // Zero marks no state listener, so a second disable removes nothing.
  _stateListener = 0;
  StopListening(taskData, _taskListeners);
}

// Brings the button in line with the map state, acting only on a change. A clickable button is
// hidden once the state is no longer Task; a hidden one is shown in Task unless fast-forward is
// paused. Repeated calls in a settled state therefore do not restart the appear or disappear
// action.
void FastForwardButtonController::ApplyStateRule() {
  const bool inTask = metaGameStateManager->CurrentState() == MetaSceneState::Task;
  if (clickable) {
    if (!inTask) Hide();
  } else if (!taskData->IsFastForwardPaused() && inTask) {
    Show();
  }
}

void FastForwardButtonController::Show() {
  if (taskData->IsInFastForward()) return;
  // A task whose number is on the disabled list never gets the button. Without configs or a
  // current task model the check is skipped and the button is shown.
  if (taskConfigs != nullptr && taskData->TaskModel != nullptr) {
    const std::vector<int>& disabled = taskConfigs->fastForwardDisabledTaskNumbers;
    if (std::find(disabled.begin(), disabled.end(), taskData->TaskModel->number) != disabled.end()) return;
  }
  // Set only after the checks above, so a refused show leaves the button hidden and deaf to taps.
  clickable = true;
  // A disappearance still shrinking would hide the button again after it has grown in.
  if (DisappearAction != nullptr) DisappearAction->StopActing();
  if (AppearAction != nullptr) AppearAction->StartActing();
}

void FastForwardButtonController::Hide() {
  clickable = false;
  if (AppearAction != nullptr) AppearAction->StopActing();
  if (DisappearAction != nullptr) DisappearAction->StartActing();
}

void FastForwardButtonController::OnClick() {
  // The button can still be on screen while its disappear action plays, and clickable is already
  // false by then, so a second tap does not start fast-forward again.
  if (!clickable) return;
  taskStepManager->StartFastForward();
  Hide();
}

// Overlay.

void FastForwardOverlayController::Inject(di::Injector& in) { in(taskData); }

engine::Vector2 FastForwardOverlayController::NoiseTiling(float aspect, float minTiling) {
  // The shorter side of the screen gets minTiling and the longer side proportionally more, which
  // keeps the noise cells square. With minTiling 4, a portrait aspect of 0.5 gives 4 across and 8
  // down, and a landscape aspect of 2 gives 8 across and 4 down.
  if (aspect < 1.0f) return {minTiling, minTiling / aspect};
  return {minTiling * aspect, minTiling};
}

bool FastForwardOverlayController::OverlayShown() const {
  return overlayImage != nullptr && overlayImage->gameObject().ActiveSelf();
}

void FastForwardOverlayController::Start() {
  // A negative resolution is treated as zero rows, since converting it to size_t directly would
  // ask for an enormous vector.
  _whiteLines.assign(static_cast<std::size_t>(std::max(whiteLinesResolution, 0)), 0);
  ApplyLines();
  if (overlayImage != nullptr) {
    engine::GameObject& image = overlayImage->gameObject();
    _material = image.GetComponent<ui::GameActions::MaterialProperties>();
    if (_material == nullptr) _material = &image.AddComponent<ui::GameActions::MaterialProperties>();
  }
  const int height = engine::Screen::Height();
  // A screen height of zero falls back to a square aspect instead of dividing by zero.
  const float aspect = height > 0 ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(height) : 1.0f;
  _noiseTiling = NoiseTiling(aspect, minNoiseTextureTiling);
  SetShown(false);
}

void FastForwardOverlayController::OnEnable() {
  if (!_taskListeners.empty()) return;
  const auto showWhileRunning = [](FastForwardOverlayController& overlay) {
    if (overlay.taskData->IsInFastForward()) overlay.SetShown(true);
  };
  const auto hide = [](FastForwardOverlayController& overlay) { overlay.SetShown(false); };
  Listen(this, taskData->FastForwardStarted, _taskListeners, showWhileRunning);
  Listen(this, taskData->FastForwardResumed, _taskListeners, showWhileRunning);
  Listen(this, taskData->FastForwardPaused, _taskListeners, hide);
  Listen(this, taskData->FastForwardStopped, _taskListeners, hide);
}

void FastForwardOverlayController::OnDisable() { StopListening(taskData, _taskListeners); }

void FastForwardOverlayController::SetShown(bool shown) {
  if (overlayImage != nullptr) overlayImage->gameObject().SetActive(shown);
}

void FastForwardOverlayController::Update() {
  // Besides skipping work while hidden, this guarantees that overlayImage is not null for the rest
  // of the method.
  if (!OverlayShown()) return;
  for (std::uint8_t& row : _whiteLines) {
    // Each row is drawn independently: at the default distribution of 0.1 about one row in ten is
    // lit per frame, and the others go to zero.
    const bool lit = core::Random::Range(0.0f, 1.0f) < whiteLinesDistribution;
    const float level = lit ? whiteLinesAlphaRange.At(core::Random::Range(0.0f, 1.0f)) : 0.0f;
    // Adding 0.5 rounds to the nearest byte: a level of 0.25 gives 64.25 and is stored as 64. The
    // clamp keeps a range set outside 0 to 1 from overflowing the byte.
    row = static_cast<std::uint8_t>(std::clamp(level, 0.0f, 1.0f) * 255.0f + 0.5f);
  }
  ApplyLines();
  _noiseOffset = {core::Random::Range(0.0f, 1.0f), core::Random::Range(0.0f, 1.0f)};

  float background = 0.0f;
  float foreground = 0.0f;
  if (coupleBackgroundForegroundAlphas) {
    // One shared t makes both alphas flicker together: with the default ranges, t = 0.5 gives a
    // background of 0.175 and a foreground of 0.3. Uncoupled, each alpha draws its own t.
    const float t = core::Random::Range(0.0f, 1.0f);
    background = backgroundAlphaRange.At(t);
    foreground = foregroundAlphaRange.At(t);
  } else {
    background = backgroundAlphaRange.At(core::Random::Range(0.0f, 1.0f));
    foreground = foregroundAlphaRange.At(core::Random::Range(0.0f, 1.0f));
  }
  if (_material != nullptr) _material->SetColor(AlphasProperty, {background, foreground, 0.0f, 0.0f});
  // Drawn without the shader: the darkened screen takes the background alpha, each lit row the foreground's
  // share of its grey level.
  overlayImage->color.a = background;
  // The factor of 2 makes a half-grey row show at the full foreground alpha: foreground 0.3 with a
  // stored level of 128 gives about 0.3. Rows without an image, and images beyond the number of
  // rows, are left alone.
  for (std::size_t row = 0; row < lineImages.size() && row < _whiteLines.size(); ++row)
    if (lineImages[row] != nullptr) lineImages[row]->color.a = foreground * 2.0f * (_whiteLines[row] / 255.0f);
}

void FastForwardOverlayController::ApplyLines() {
  for (std::size_t row = 0; row < lineImages.size(); ++row)
    if (lineImages[row] != nullptr && row < _whiteLines.size()) lineImages[row]->color.a = _whiteLines[row] / 255.0f;
}

// Sound.

void FastForwardAudioController::Inject(di::Injector& in) { in(taskData)(musicManager)(audioManager)(audioItems); }

void FastForwardAudioController::OnEnable() {
  // The started event may have passed while this component was disabled, so a fast-forward already
  // running is picked up here.
  if (taskData->IsInFastForward() && !playing) StartSound();
  if (!_taskListeners.empty()) return;
  Listen(this, taskData->FastForwardStarted, _taskListeners, [](auto& sound) { sound.StartSound(); });
  Listen(this, taskData->FastForwardResumed, _taskListeners, [](auto& sound) { sound.StartSound(); });
  Listen(this, taskData->FastForwardPaused, _taskListeners, [](auto& sound) { sound.StopSound(); });
  Listen(this, taskData->FastForwardStopped, _taskListeners, [](auto& sound) { sound.StopSound(); });
}

void FastForwardAudioController::OnDisable() {
  // After unsubscribing no stop event would arrive, so the loop is ended and the music volume
  // restored here.
  if (playing) StopSound();
  StopListening(taskData, _taskListeners);
}

void FastForwardAudioController::StartSound() {
  if (!taskData->IsInFastForward()) return;
  musicManager->SetMetaMusicVolume(0.0f);
  PlayIfAny(*audioManager, audioItems->uiSfx.fastForwardStart);
  PlayIfAny(*audioManager, audioItems->uiSfx.fastForwardLoop);
  playing = true;
}

void FastForwardAudioController::StopSound() {
  // Makes stopping repeatable: a pause followed by a stop restores the music and plays the closing
  // sound once.
  if (!playing) return;
  musicManager->ResetMetaMusicVolume();
  audioManager->StopAudio(app::ItemOf(audioItems->uiSfx.fastForwardLoop));
  PlayIfAny(*audioManager, audioItems->uiSfx.fastForwardStop);
  playing = false;
}

}  // namespace tilvane::meta
