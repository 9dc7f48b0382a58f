// Dims or un-dims a slot view through the mask sprite lying over it: the cells outside the current region are
// dimmed when the region changes, and every cell is revealed again afterwards. Only how the cell is drawn changes.
#pragma once
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::engine {
class SpriteRenderer;
}

namespace tilvane::board_view {

class FadeController final : public engine::Component {
 public:
  // Seconds of one fade.
  float fadeDuration = 0.3f;
  // The mask's opacity while the cell is dimmed (0 transparent, 1 opaque).
  float fadeValue = 0.6f;
  engine::SpriteRenderer* maskSpriteRenderer = nullptr;

  // Shows the mask at fadeValue and clears it over fadeDuration, hiding it at the end; a cell never dimmed
  // still flashes.
  void FadeIn();
  // Shows the mask clear and darkens it to fadeValue over fadeDuration; the mask stays shown.
  void FadeOut();

  void OnDestroy() override;

 private:
  void StartFade(float from, float to, bool hideAtEnd);
  tween::Tween _fade;
};

}  // namespace tilvane::board_view
