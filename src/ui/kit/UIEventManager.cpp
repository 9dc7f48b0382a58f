/*
 * Routes clicks, the Back key, the loading overlay, number counts and the audio switches through
 * the state of one object. A click goes from the listener made in SetButtonListener to the
 * OnButtonClicked routine, which may set `_isButtonCallbackDeActive`, the flag that the listeners
 * test. StartLoading and FinishLoading share `_loading` and the two flags that describe it. Inject
 * must come before Initialize, because subscribing there already reads the settings and sets mixer
 * volumes.
 */
#include "ui/kit/UIEventManager.h"

#include <cmath>
#include <string>

#include "app/audio/AudioManager.h"
#include "app/audio/AudioOutputType.h"
#include "app/audio/UiSfxManager.h"
#include "app/config/DesignConfigs.h"
#include "app/config/UIAnimationsConfig.h"
#include "app/config/UIConfig.h"
#include "app/services/CoroutineHandler.h"
#include "platform/async/Waits.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "server/ConfigsManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"

namespace tilvane::ui {

UIEventManager::UIEventManager() = default;
UIEventManager::~UIEventManager() = default;

// Both loading factories have the same type, so the match-making one is told apart by its id.
void UIEventManager::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_audioManager)(_configsManager)(_uiSfxManager)(_uiAnimationsConfig)(_uiConfig)(
        _coroutineHandler)(_loadingFactory)
      .WithId(MatchMakeLoadingId, _matchMakeLoadingFactory);
}

void UIEventManager::Initialize() {
  // The Back key is read in Tick, once per frame. Each switch is applied at once with its saved value.
  storage::SettingsData& settings = *_playerPrefsManager->SettingsData;
  _subscriptions.Add(settings.IsMusicOnRx.Subscribe([this](const bool&) { OnMusicStateChanged(); }));
  _subscriptions.Add(settings.IsSoundOnRx.Subscribe([this](const bool&) { OnSFXStateChanged(); }));
}

// Running the action does not clear it: each later press runs it again until SetBackAction or
// ResetBackAction changes it. With no action set, the key does nothing.
void UIEventManager::Tick() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && _backActions) {
    // A copy: the action may replace itself (a popup that opens another).
    const std::function<void()> action = _backActions;
    action();
  }
}

void UIEventManager::SetButtonListener(gui::Button* button, std::function<void()> callback, bool hasDeActiveDelay,
                                       float delay) {
  if (button == nullptr) return;
  const engine::Ref<gui::Button> handle(button);
  button->onClick.Add([this, handle, callback = std::move(callback), hasDeActiveDelay, delay] {
    // Tested when the click comes and not when the button is wired, so a button wired during a
    // block obeys the gate too.
    if (_isButtonCallbackDeActive) return;
    _coroutineHandler->FireCoroutine(OnButtonClicked(handle, callback, hasDeActiveDelay, delay));
  });
}

// The parameters are taken by value because the routine goes on after the wait, when the listener
// that started it may be gone. The coroutine frame keeps its own copies.
async::Task<> UIEventManager::OnButtonClicked(engine::Ref<gui::Button> button, std::function<void()> callback,
                                              bool hasDeActiveDelay, float delay) {
  if (callback) callback();
  _uiSfxManager->PlayClickSfx();
  if (!hasDeActiveDelay) co_return;
  // With a `delay` of 0.5, a tap at 2.0 seconds drops a tap on another wired button at 2.3 and
  // lets one at 2.6 through.
  _isButtonCallbackDeActive = true;
  // The pause gives the button back as its callback left it: a callback that switched its own button off
  // (a tab that is now open, a one-time button) keeps it off.
  bool interactableAfterCallback = true;
  // The callback has already run and may have destroyed the button, so the handle is resolved here
  // and once more after the wait.
  if (gui::Button* b = button.Get()) {
    interactableAfterCallback = b->interactable;
    b->interactable = false;
  }
  co_await async::Delay(delay);
  _isButtonCallbackDeActive = false;
  if (gui::Button* b = button.Get()) b->interactable = interactableAfterCallback;
}

void UIEventManager::StartLoading(bool isForAd, bool customTimeOut, float waitTimeOut, bool isForceLoading,
                                  bool isForMatchMake) {
  // Comes before the test for a live overlay, so a call made while one is up can still turn it
  // into a forced one. Passing false never takes the force away.
  if (isForceLoading) _isForceLoading = true;
  // `waitTimeOut` counts only together with `customTimeOut`: StartLoading(false, false, 30) still
  // uses the configured time-out.
  if (!customTimeOut) waitTimeOut = _uiConfig->waitingPopupTimeout;
  if (_loading.IsAlive()) return;  // kind, time-out and running timer stay as they are
  LoadingController::Factory& factory = isForMatchMake ? *_matchMakeLoadingFactory : *_loadingFactory;
  _loading = factory.Create(isForAd, waitTimeOut);
  _isMatchMakeLoading = isForMatchMake;
}

void UIEventManager::FinishLoading(bool stopForcedLoading) {
  // A forced overlay stays, with its flags unchanged, until a call passes true.
  if (_isForceLoading && !stopForcedLoading) return;
  _isForceLoading = false;
  if (LoadingController* overlay = _loading.Get()) engine::Destroy(overlay->gameObject());
  // Dropping the reference makes IsLoading false at once, so a StartLoading that follows directly
  // creates a new overlay. With no overlay up, this method only resets the state.
  _loading.Reset();
  _isMatchMakeLoading = false;
}

void UIEventManager::UpdateTextNumber(gui::Text& text, std::int32_t initialAmount, std::int32_t targetAmount,
                                      const std::vector<engine::Transform*>& objectsToShake,
                                      std::function<void()> onComplete) {
  const board::AnimationConfig& animation = _uiAnimationsConfig->textNumberAnimation;
  gui::Text* target = &text;
  tween::Virtual<std::int32_t>(initialAmount, targetAmount, animation.Duration,
                               [target](std::int32_t value) { target->SetText(std::to_string(value)); })
      .SetTarget(static_cast<const engine::Component*>(&text))
      .OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      });
  // The text shakes in any case, so it need not be listed in `objectsToShake`.
  Shake(text.transform());
  for (engine::Transform* transform : objectsToShake)
    if (transform != nullptr) Shake(*transform);
}

void UIEventManager::Shake(engine::Transform& transform) {
  // Degree is the number of shakes and Delay their relative size: the shake lasts as long as the count.
  const board::AnimationConfig& animation = _uiAnimationsConfig->textNumberAnimation;
  const int repeats = static_cast<int>(animation.Degree);
  // Must stay ahead of the division below, where a Degree of zero would be the divisor.
  if (repeats < 1 || animation.Duration <= 0.0f) return;
  // One loop takes d + 2d + d = 4d. A Duration of 1 and a Degree of 5 give d = 0.05, so a loop
  // lasts 0.2 seconds and five loops fill the second.
  const float d = animation.Duration / (animation.Degree * 4.0f);
  const float s = transform.LocalScale().x;
  // From a scale of 1 with a Delay of 0.1, a loop goes 1, 1.1, 0.9, 1. The middle leg covers twice
  // the distance and so gets twice the time. Ending on `s` lets the next loop restart without a
  // jump.
  tween::NewSequence()
      .Append(gui::DOScale(transform, s * (1.0f + animation.Delay), d))
      .Append(gui::DOScale(transform, s * (1.0f - animation.Delay), 2.0f * d))
      .Append(gui::DOScale(transform, s, d))
      .SetLoops(repeats, tween::LoopType::Restart)
      .SetTarget(static_cast<const engine::Component*>(&transform));
}

void UIEventManager::InvokeOnPointerDown() {
  if (!OnPointerDown.Empty()) OnPointerDown.Invoke();
}

// Reads the switch from the settings and not from the notification, so it can also be called
// directly to apply the present state again.
void UIEventManager::OnMusicStateChanged() {
  const app::DesignConfigs& design = _configsManager->GetConfigOfType<app::DesignConfigs>();
  const bool on = _playerPrefsManager->SettingsData->IsMusicOn();
  _audioManager->SetAudioMixerGroupVolume(app::AudioOutputType::Music, on ? design.MusicMaxVolume : MutedVolume);
}

// Each group returns to its own configured maximum, so switching the sound on does not level the
// groups with one another.
void UIEventManager::OnSFXStateChanged() {
  const app::DesignConfigs& design = _configsManager->GetConfigOfType<app::DesignConfigs>();
  const bool on = _playerPrefsManager->SettingsData->IsSoundOn();
  // The Voice group is not a sound effect: the sound switch leaves it alone.
  _audioManager->SetAudioMixerGroupVolume(app::AudioOutputType::UISFX, on ? design.SFXMaxVolume : MutedVolume);
  _audioManager->SetAudioMixerGroupVolume(app::AudioOutputType::CoreSFX, on ? design.coreSfxMaxVolume : MutedVolume);
  _audioManager->SetAudioMixerGroupVolume(app::AudioOutputType::MetaSFX, on ? design.metaSfxMaxVolume : MutedVolume);
  _audioManager->SetAudioMixerGroupVolume(app::AudioOutputType::MiniGameSFX,
                                          on ? design.miniGameSfxMaxVolume : MutedVolume);
}

}  // namespace tilvane::ui
