// The shine that sweeps over a shop card: a white strip that crosses the card once per sweep, repeating after
// its loop delay. The shop canvas hands its cards' shines to the shine timing of the screens above it in
// groups, so the sweeps run across the page.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::gui {
class RectTransform;
}

namespace tilvane::economy {

class ShopShineEffect : public engine::Component {
 public:
  // Set by the template: the strip that moves over the card (hidden between sweeps).
  gui::RectTransform* strip = nullptr;
  float sweepWidth = 400.0f;

  void SetDuration(float seconds) { _duration = seconds > 0 ? seconds : 1.0f; }
  void SetLoopDelay(float seconds) { _loopDelay = seconds > 0 ? seconds : 0.0f; }
  void SetLoop(bool loop) { _loop = loop; }
  // Starts the sweep from its beginning.
  void Play();
  bool IsSweeping() const { return _playing && _elapsed < _duration; }
  int Plays() const { return _plays; }

 protected:
  void Update() override;

 private:
  void Show(float progress);

  float _duration = 1.0f;
  float _loopDelay = 0.0f;
  bool _loop = false;
  bool _playing = false;
  float _elapsed = 0.0f;
  int _plays = 0;
};

}  // namespace tilvane::economy
