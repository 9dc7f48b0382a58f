/*
 * Models an advert as a pending callback: a non-empty end callback is what marks it as showing,
 * and a rewarded advert and an interstitial never run together. A show request stores the callback
 * and resets a clock, which Update advances until the advert ends. Native banners bypass the
 * clock: they are answered inside the request and stay listed, so their ids remain valid.
 */
#include "platform/services/AdvertSandbox.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Time.h"

namespace tilvane::services {

void AdvertSandbox::SetAutomatic(std::optional<Outcome> outcome, float playSeconds) {
  // Update reads both values every frame, so a change also applies to the advert now playing.
  _automatic = outcome;
  _playSeconds = playSeconds;
}

void AdvertSandbox::ShowRewarded(std::string placement, Callback onEnd, std::function<void()> onShown) {
  if (_silent) return;
  if (!_hasFill || IsShowing() || IsShowingInterstitial()) {
    // Missing fill takes precedence over another advert playing when both hold.
    _lastError = !_hasFill ? _noFillError : Error::InternalError;
    if (onEnd) onEnd(Outcome::Failed);
    return;
  }
  _shown.push_back(placement);
  _placement = std::move(placement);
  _elapsed = 0.0f;
  // An empty callback still marks the advert as showing until it ends.
  _onEnd = onEnd ? std::move(onEnd) : [](Outcome) {};
  // Called last, so the callback already sees the advert as showing and may even Finish it.
  if (onShown) onShown();
}

void AdvertSandbox::RequestNativeBanner(std::string placement, std::function<void(std::string responseId)> onReady) {
  if (!_nativeBanner || !_hasFill) return;
  _shown.push_back(std::move(placement));
  _givenBanners.push_back(*_nativeBanner);
  // The id is the count after adding: the first banner is "native-1", stored at index 0.
  if (onReady) onReady("native-" + std::to_string(_givenBanners.size()));
}

std::optional<AdvertSandbox::NativeBanner> AdvertSandbox::GetNativeBanner(const std::string& responseId) const {
  constexpr std::string_view prefix = "native-";
  if (responseId.rfind(prefix, 0) != 0) return std::nullopt;
  std::size_t index = 0;
  for (char c : responseId.substr(prefix.size())) {
    // The bound is tested before each further digit, so a long number cannot overflow: with 2
    // banners, "native-99" stops at the second 9.
    if (c < '0' || c > '9' || index > _givenBanners.size()) return std::nullopt;
    index = index * 10 + static_cast<std::size_t>(c - '0');
  }
  if (index < 1 || index > _givenBanners.size()) return std::nullopt;
  return _givenBanners[index - 1];
}

void AdvertSandbox::Finish(Outcome outcome) {
  if (!IsShowing()) return;
  // Cleared before the call, so the callback may show the next advert.
  Callback onEnd = std::exchange(_onEnd, nullptr);
  _placement.clear();
  onEnd(outcome);
}

void AdvertSandbox::ShowInterstitial(std::string placement, std::function<void(bool played)> onClosed) {
  if (_silent) return;
  if (!_hasFill || IsShowing() || IsShowingInterstitial()) {
    _lastError = !_hasFill ? _noFillError : Error::InternalError;
    if (onClosed) onClosed(false);
    return;
  }
  _shown.push_back(std::move(placement));
  _interstitialElapsed = 0.0f;
  _onInterstitialClosed = onClosed ? std::move(onClosed) : [](bool) {};
}

void AdvertSandbox::Update() {
  if (IsShowingInterstitial()) {
    _interstitialElapsed += core::Time::UnscaledDeltaTime();
    // Emptied before the call, so the callback may open another advert.
    if (_interstitialElapsed >= _interstitialSeconds) std::exchange(_onInterstitialClosed, nullptr)(true);
  }
  if (!IsShowing() || !_automatic) return;
  // Adverts play in real time, also while the game is paused.
  _elapsed += core::Time::UnscaledDeltaTime();
  if (_elapsed >= _playSeconds) Finish(*_automatic);
}

}  // namespace tilvane::services
