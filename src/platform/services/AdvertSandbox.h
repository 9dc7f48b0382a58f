// Stand-in for the ad-mediation SDK: rewarded adverts that "play" and then end rewarded, skipped or failed.
// By default an advert ends rewarded after a second of real time; a test or a script can make adverts wait
// for its command instead (SetAutomatic(std::nullopt), then Finish), have no advert to fill the request (with
// the error the SDK would give), or have the SDK fall silent (neither shown nor ended, as a hung SDK does).
// Interstitial adverts play for their own time and then close. The mediation debugger only counts its opening.
// Native banners: a scripted banner (title, text, call to action, icon; any may be empty) is ready at once
// for a request while one is set; without one a request never becomes ready.
// A component: it counts playing time in its Update. Main thread only; the end callback runs exactly once.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace tilvane::services {

class AdvertSandbox : public engine::Component {
 public:
  enum class Outcome { Rewarded, Skipped, Failed };
  // Why a request failed, numbered as the mediation SDK numbers its errors.
  enum class Error { None = 0, NoFill = 1, InternalError = 2, UnableToPrecache = 3, Offline = 4, General = 5, InvalidRequest = 6 };
  using Callback = std::function<void(Outcome)>;

  // Automatic adverts end with `outcome` after `playSeconds`; none: adverts wait for Finish.
  void SetAutomatic(std::optional<Outcome> outcome, float playSeconds = 1.0f);
  // Without fill, every request fails at once with `error` (NoFill unless said otherwise).
  void SetFill(bool hasFill, Error error = Error::NoFill) {
    _hasFill = hasFill;
    _noFillError = error;
  }
  bool HasFill() const { return _hasFill; }
  // The error of the last failed request; None before any.
  Error LastError() const { return _lastError; }
  // A silent SDK takes requests and never answers them.
  void SetSilent(bool silent) { _silent = silent; }

  // Plays a rewarded advert of the placement: onShown as it starts, onEnd when it ends. A request while
  // another plays fails at once (InternalError).
  void ShowRewarded(std::string placement, Callback onEnd, std::function<void()> onShown = {});
  bool IsShowing() const { return static_cast<bool>(_onEnd); }
  const std::string& ShowingPlacement() const { return _placement; }
  // Ends the advert being shown; does nothing when none is.
  void Finish(Outcome outcome);
  // Every placement an advert was shown for, in order.
  const std::vector<std::string>& ShownPlacements() const { return _shown; }

  // Interstitial adverts close by themselves after `seconds` of real time (default 3).
  void SetInterstitialPlaySeconds(float seconds) { _interstitialSeconds = seconds; }
  // onClosed(true) once it has played; onClosed(false) at once without fill or while an advert plays.
  void ShowInterstitial(std::string placement, std::function<void(bool played)> onClosed);
  bool IsShowingInterstitial() const { return static_cast<bool>(_onInterstitialClosed); }

  // The mediation service's debugging screen.
  void OpenDebugger() { ++_debuggerOpened; }
  int DebuggerOpenedCount() const { return _debuggerOpened; }

  struct NativeBanner {
    std::string title;
    std::string description;
    std::string callToAction;
    std::string icon;  // a sprite name
  };
  void SetNativeBanner(std::optional<NativeBanner> banner) { _nativeBanner = std::move(banner); }
  // onReady(responseId) runs at once when a banner is set; the id names the banner that was given.
  void RequestNativeBanner(std::string placement, std::function<void(std::string responseId)> onReady);
  // The banner a response id names; none for an id the sandbox did not give.
  std::optional<NativeBanner> GetNativeBanner(const std::string& responseId) const;

  void Update() override;

 private:
  std::optional<Outcome> _automatic = Outcome::Rewarded;
  float _playSeconds = 1.0f;
  bool _hasFill = true;
  Error _noFillError = Error::NoFill;
  Error _lastError = Error::None;
  bool _silent = false;
  float _elapsed = 0.0f;
  float _interstitialSeconds = 3.0f;
  float _interstitialElapsed = 0.0f;
  std::function<void(bool)> _onInterstitialClosed;
  int _debuggerOpened = 0;
  std::string _placement;
  Callback _onEnd;
  std::vector<std::string> _shown;
  std::optional<NativeBanner> _nativeBanner;
  std::vector<NativeBanner> _givenBanners;
};

}  // namespace tilvane::services
