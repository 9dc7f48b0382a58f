#include "app/splash/SplashHintLoop.h"

#include "app/config/SplashHintConfig.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"

namespace tilvane::app {

// Picks at once, so the first hint needs no tick and the countdown starts from a full stay.
void SplashHintLoop::Start(gui::Text& text, const SplashHintConfig& config) {
  _text = &text;
  _config = &config;
  _running = true;
  _text->gameObject().SetActive(true);
  Pick();
}

void SplashHintLoop::Tick(float deltaTime) {
  if (!_running) return;
  _timeLeft -= deltaTime;
  // Overshoot is not carried over: with a stay of 3, reaching -0.2 still gives the next hint the
  // full 3 seconds.
  if (_timeLeft <= 0.0f) Pick();
}

void SplashHintLoop::Pick() {
  const auto& hints = _config->localizedHints;
  if (hints.empty()) {
    _text->gameObject().SetActive(false);
    _running = false;
    return;
  }
  const int index = core::Random::Range(0, static_cast<int>(hints.size()));
  _text->SetText(hints[static_cast<std::size_t>(index)]);
  _timeLeft = static_cast<float>(_config->stayTimeInSeconds);
}

}  // namespace tilvane::app
