#include "platform/services/AdvertSandbox.h"

#include <utility>

#include "platform/core/Time.h"

namespace tilvane::services {

void AdvertSandbox::SetAutomatic(std::optional<Outcome> outcome, float playSeconds) {
  _automatic = outcome;
  _playSeconds = playSeconds;
}

void AdvertSandbox::ShowRewarded(std::string placement, Callback onEnd) {
  if (!_hasFill || IsShowing()) {
    if (onEnd) onEnd(Outcome::Failed);
    return;
  }
  _shown.push_back(placement);
  _placement = std::move(placement);
  _elapsed = 0.0f;
  // An empty callback still marks the advert as showing until it ends.
  _onEnd = onEnd ? std::move(onEnd) : [](Outcome) {};
}

void AdvertSandbox::Finish(Outcome outcome) {
  if (!IsShowing()) return;
  // Cleared before the call, so the callback may show the next advert.
  Callback onEnd = std::exchange(_onEnd, nullptr);
  _placement.clear();
  onEnd(outcome);
}

void AdvertSandbox::Update() {
  if (!IsShowing() || !_automatic) return;
  // Adverts play in real time, also while the game is paused.
  _elapsed += core::Time::UnscaledDeltaTime();
  if (_elapsed >= _playSeconds) Finish(*_automatic);
}

}  // namespace tilvane::services
