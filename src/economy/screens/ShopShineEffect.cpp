/*
 * Moves the strip by elapsed time once Play is called. The loop delay is counted on the same clock
 * as the sweep: with a duration of 1 s and a delay of 2 s, the next sweep starts 3 s after the
 * last.
 */
#include "economy/screens/ShopShineEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::economy {

void ShopShineEffect::Play() {
  _playing = true;
  _elapsed = 0.0f;
  ++_plays;
  Show(0.0f);
}

void ShopShineEffect::Update() {
  if (!_playing) return;
  _elapsed += core::Time::DeltaTime();
  if (_elapsed < _duration) {
    Show(_elapsed / _duration);
    return;
  }
  if (strip) strip->gameObject().SetActive(false);
  if (!_loop) {
    _playing = false;
  } else if (_elapsed >= _duration + _loopDelay) {
    Play();
  }
}

void ShopShineEffect::Show(float progress) {
  if (strip == nullptr) return;
  strip->gameObject().SetActive(true);
  strip->anchoredPosition = {-sweepWidth / 2 + progress * sweepWidth, 0};
}

}  // namespace tilvane::economy
