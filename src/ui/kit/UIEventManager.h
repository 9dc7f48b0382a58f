// The interface's event hub, one for the whole process:
// - Button wiring. A click on a wired button runs its callback and then the click sound, on the
//   application-wide routine runner; with `hasDeActiveDelay` it then closes one gate shared by every wired
//   button for `delay` seconds of game time, and the tapped button is non-interactable meanwhile (then as
//   interactable as its callback left it). A click while the gate is closed is dropped (no callback, no sound). The routine holds the button by its alive
//   handle: a button destroyed during its block is left alone, and the gate still reopens.
// - The Back key (Escape): in every frame in which it goes down, the single back action runs. Popups write
//   it when they start; the loading overlay does not block it.
// - The loading overlay. StartLoading shows one unless one is up (a second call only may make it forced);
//   FinishLoading(false) removes an ordinary overlay, FinishLoading(true) any. Calls are not counted. The
//   overlay gives up by itself after its time-out, as FinishLoading(false), then tells the player unless it
//   waited for an advert.
// - OnPointerDown, raised by InvokeOnPointerDown: the application's pointer handler calls it in every frame
//   in which the primary pointer goes down, and views with their own pointer events may call it too.
// - UpdateTextNumber, a counting number that shakes its text.
// - The music and sound switches, applied to the mixer groups at start and on every change.
// Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "server/ILoadingOverlay.h"
#include "platform/engine/Object.h"
#include "platform/rx/CompositeDisposable.h"
#include "ui/kit/LoadingController.h"

namespace tilvane::app {
class AudioManager;
class CoroutineHandler;
class UiSfxManager;
struct UIAnimationsConfig;
struct UIConfig;
}  // namespace tilvane::app
namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::server {
class ConfigsManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::ui {

class UIEventManager : public di::IInitializable, public di::ITickable, public server::ILoadingOverlay {
 public:
  using Interfaces = di::Interfaces<server::ILoadingOverlay>;

  // The mixer's silence, in decibels.
  static constexpr float MutedVolume = -80.0f;
  static constexpr const char* MatchMakeLoadingId = "MatchMake";

  UIEventManager();
  virtual ~UIEventManager();
  void Inject(di::Injector& in);

  // The Back-key listener, then the audio switches at their present values.
  void Initialize() override;
  // The frame's Back key and primary-pointer press.
  void Tick() override;

  // Nothing when `button` is null. Each wiring adds its own listener.
  void SetButtonListener(gui::Button* button, std::function<void()> callback, bool hasDeActiveDelay = true,
                         float delay = 0.5f);
  void SetBackAction(std::function<void()> action) { _backActions = std::move(action); }
  void ResetBackAction() { _backActions = nullptr; }

  void StartLoading(bool isForAd = false, bool customTimeOut = false, float waitTimeOut = 0.0f,
                    bool isForceLoading = false, bool isForMatchMake = false) override;
  void FinishLoading(bool stopForcedLoading = false) override;

  // Counts `text` from `initialAmount` to `targetAmount` over textNumberAnimation.Duration, shaking it and
  // `objectsToShake` as long; `onComplete` runs once at the end. The text must outlive the count.
  void UpdateTextNumber(gui::Text& text, std::int32_t initialAmount, std::int32_t targetAmount,
                        const std::vector<engine::Transform*>& objectsToShake, std::function<void()> onComplete);

  void InvokeOnPointerDown();
  void OnMusicStateChanged();
  void OnSFXStateChanged();

  core::Event<> OnPointerDown;

  bool IsButtonGateClosed() const { return _isButtonCallbackDeActive; }
  // The overlay shown now, or null.
  LoadingController* Loading() const { return _loading.Get(); }
  bool IsLoading() const { return _loading.IsAlive(); }
  bool IsForceLoading() const { return _isForceLoading; }
  bool IsMatchMakeLoading() const { return _isMatchMakeLoading && IsLoading(); }

 private:
  async::Task<> OnButtonClicked(engine::Ref<gui::Button> button, std::function<void()> callback, bool hasDeActiveDelay,
                                float delay);
  void Shake(engine::Transform& transform);

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::AudioManager* _audioManager = nullptr;
  server::ConfigsManager* _configsManager = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
  app::UIAnimationsConfig* _uiAnimationsConfig = nullptr;
  app::UIConfig* _uiConfig = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  LoadingController::Factory* _loadingFactory = nullptr;
  LoadingController::Factory* _matchMakeLoadingFactory = nullptr;

  bool _isButtonCallbackDeActive = false;
  std::function<void()> _backActions;
  engine::Ref<LoadingController> _loading;
  bool _isForceLoading = false;
  bool _isMatchMakeLoading = false;
  rx::CompositeDisposable _subscriptions;
};

}  // namespace tilvane::ui
