#include "meta/map/characters/CharacterCommentController.h"

#include "app/text/LocalizationHelper.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/CanvasGroup.h"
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

void CharacterCommentController::ShowComment(const CharacterCommentData& commentData, float delay,
                                             std::function<void()> callback) {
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
  const float fade = metaGameConfigs ? metaGameConfigs->characterCommentFadeAnimation.Duration : 0.25f;
  const auto ease = metaGameConfigs ? metaGameConfigs->characterCommentFadeAnimation.Easing : tween::Ease::Linear;
  engine::Ref<gui::CanvasGroup> bubble(group);
  const auto getter = [bubble] { return bubble ? bubble->alpha : 0.0f; };
  const auto setter = [bubble](float a) {
    if (bubble) bubble->alpha = a;
  };
  tween::Sequence sequence = tween::NewSequence();
  sequence.Append(tween::To<float>(getter, setter, 1.0f, fade).SetEase(ease));
  sequence.AppendInterval(delay);
  sequence.Append(tween::To<float>(getter, setter, 0.0f, fade).SetEase(ease));
  sequence.OnComplete([bubble, done = std::move(callback)] {
    if (bubble) bubble->gameObject().SetActive(false);
    if (done) done();
  });
  _sequence = sequence;
}

}  // namespace tilvane::meta
