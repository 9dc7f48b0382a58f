/*
 * Runs one opacity tween at a time on a slot's mask sprite, with both directions going through
 * StartFade.
 */
#include "board_view/FadeController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tilvane::board_view {

void FadeController::FadeIn() { StartFade(fadeValue, 0.0f, true); }

void FadeController::FadeOut() { StartFade(0.0f, fadeValue, false); }

void FadeController::StartFade(float from, float to, bool hideAtEnd) {
  if (!maskSpriteRenderer) return;
  // A fade started while another plays takes over the mask.
  _fade.Kill();
  engine::SpriteRenderer* mask = maskSpriteRenderer;
  mask->gameObject().SetActive(true);
  // Starts from the given opacity, not the current one, so interrupting a fade makes the mask
  // jump.
  mask->color.a = from;
  _fade = tween::To<float>([mask] { return mask->color.a; }, [mask](float a) { mask->color.a = a; }, to, fadeDuration);
  if (hideAtEnd) _fade.OnComplete([mask] { mask->gameObject().SetActive(false); });
}

// The tween's closures hold a plain mask pointer and must not outlive the view.
void FadeController::OnDestroy() { _fade.Kill(); }

}  // namespace tilvane::board_view
