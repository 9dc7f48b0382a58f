/*
 * Hooks its button once in Awake; a press starts the fade and the animator trigger side by side,
 * and either is skipped when its part is unset.
 */
#include "meta/map/maps/MapObjectAnimationButton.h"

#include "platform/anim/ClipPlayer.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/WidgetTweens.h"

namespace tilvane::meta {

void MapObjectAnimationButton::Awake() {
  if (playButton) playButton->onClick.Add([this] { OnClick(); });
}

void MapObjectAnimationButton::OnClick() {
  if (canvasGroup) gui::DOFade(*canvasGroup, 0.0f, FadeDuration).SetTarget(this);
  if (animatorComponent) animatorComponent->SetTrigger(startAnimationName);
}

}  // namespace tilvane::meta
