/*
 * Runs the comment as one tween sequence of fade in, wait and fade out on the canvas group's
 * alpha. The group's active flag doubles as the "showing" state that IsShowing reports and
 * PlaceBubble checks. ShowComment and each LateUpdate place the box, so it follows both the
 * character and the camera.
 */
#include "meta/map/characters/CharacterCommentController.h"

#include "app/text/LocalizationHelper.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace tilvane::meta {

void CharacterCommentController::Inject(di::Injector& in) { in.Optional(metaGameConfigs).Optional(localizationHelper); }

void CharacterCommentController::Awake() {
  if (!commentCanvasGroup) return;
  commentCanvasGroup->alpha = 0.0f;
  commentCanvasGroup->gameObject().SetActive(false);
}

bool CharacterCommentController::IsShowing() const {
  return commentCanvasGroup && commentCanvasGroup->gameObject().ActiveSelf();
}

// Turns the head's world position into canvas units around the screen's centre. On a 1080 pixel
// wide screen at scale 2, a head at x = 740 gives (740 - 540) / 2 = 100. Vertically, half the
// box's height is added, 65 for a box 130 high.
void CharacterCommentController::PlaceBubble() {
  if (!bubble || !bubbleCanvas || !IsShowing()) return;
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const engine::Vector3 head = transform().Position() + engine::Vector3{0.0f, bubbleHeight, 0.0f};
  const engine::Vector3 screen = camera->WorldToScreenPoint(head);
  const float scale = bubbleCanvas->EffectiveScaleFactor();
  if (scale <= 0) return;
  // The box's bottom edge sits on the head; the canvas counts from the screen's centre.
  bubble->anchoredPosition = {(screen.x - static_cast<float>(engine::Screen::Width()) / 2.0f) / scale,
                              (screen.y - static_cast<float>(engine::Screen::Height()) / 2.0f) / scale +
                                  bubble->sizeDelta.y / 2.0f};
}

void CharacterCommentController::ShowComment(const CharacterCommentData& commentData, float delay,
                                             std::function<void()> callback) {
  // Comes before any early return, so an older comment's tween can't go on changing the alpha or
  // hide the new bubble when it ends.
  _sequence.Kill();
  if (!commentCanvasGroup) {
    if (callback) callback();
    return;
  }
  if (commentText) {
    commentText->SetText(localizationHelper ? localizationHelper->GetCommentText(commentData.text)
                                            : commentData.text.defaultValue);
  }
  gui::CanvasGroup* group = commentCanvasGroup;
  group->gameObject().SetActive(true);
  // Has to follow SetActive, because PlaceBubble does nothing while the bubble is hidden.
  PlaceBubble();
  const float fade = metaGameConfigs ? metaGameConfigs->characterCommentFadeAnimation.Duration : 0.25f;
  const auto ease = metaGameConfigs ? metaGameConfigs->characterCommentFadeAnimation.Easing : tween::Ease::Linear;
  engine::Ref<gui::CanvasGroup> bubble(group);
  const auto getter = [bubble] { return bubble ? bubble->alpha : 0.0f; };
  const auto setter = [bubble](float a) {
    if (bubble) bubble->alpha = a;
  };
  // The delay counts full visibility alone: with the default fade of 0.25 s, a delay of 2 takes
  // 2.5 s until the callback.
  tween::Sequence sequence = tween::NewSequence();
  sequence.Append(tween::To<float>(getter, setter, 1.0f, fade).SetEase(ease));
  sequence.AppendInterval(delay);
  sequence.Append(tween::To<float>(getter, setter, 0.0f, fade).SetEase(ease));
  // Hides the bubble before calling back; the other way round, a callback that shows the next
  // comment would have it hidden at once.
  sequence.OnComplete([bubble, done = std::move(callback)] {
    if (bubble) bubble->gameObject().SetActive(false);
    if (done) done();
  });
  _sequence = sequence;
}

}  // namespace tilvane::meta
