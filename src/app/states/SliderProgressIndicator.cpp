/*
 * Fades an image in and chains the hold and the fade-out to the end of that first tween.
 */
#include "app/states/SliderProgressIndicator.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "platform/gui/Image.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Ease.h"

namespace tilvane::app {

void SliderProgressIndicator::Start() {
  if (indicatorImage == nullptr) return;
  indicatorImage->color.a = 0.0f;
}

float SliderProgressIndicator::HoldDelay(float transitionDuration, float totalDuration) {
  // Durations 0.5 and 2 give a hold of 1; 1.5 and 2 give -1, raised to 0. The inner max keeps the
  // upper bound from dropping below the lower one, which std::clamp requires.
  return std::clamp(totalDuration - 2.0f * transitionDuration, 0.0f, std::max(totalDuration, 0.0f));
}

void SliderProgressIndicator::Play(float transitionDuration, float totalDuration) {
  if (indicatorImage == nullptr) return;
  // The callback runs after Play has returned, so it asks this Ref for the image again.
  const engine::Ref<gui::Image> image(indicatorImage);
  const float hold = HoldDelay(transitionDuration, totalDuration);
  gui::DOFade(*indicatorImage, 1.0f, transitionDuration)
      .SetEase(tween::Ease::OutSine)
      .OnComplete([image, transitionDuration, hold] {
        if (gui::Image* target = image.Get())
          gui::DOFade(*target, 0.0f, transitionDuration).SetEase(tween::Ease::InSine).SetDelay(hold);
      });
}

}  // namespace tilvane::app
