/*
 * Turns a requested animation into a chain of clips on the facade's clip player and times the
 * matching prop. PlayAnimation picks a variation, starts one clip through PlayNow and appends the
 * others through Queue; as a clip ends, its callback calls PlayNext for the next one.
 * `_currentVariation` links one request to the next, because its end clip opens the following
 * change. The prop runs on a timer of its own, computed from clip lengths, not on the clip
 * callbacks.
 */
#include "meta/map/characters/NewCharacterAnimationController.h"

#include <string>

#include "app/config/MetaGamePrefabs.h"
#include "app/services/LogHelper.h"
#include "meta/map/characters/CharacterModelContainerController.h"
#include "meta/map/tasks/CharacterFacade.h"
#include "platform/anim/ClipCatalogue.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Random.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace tilvane::meta {
namespace {

constexpr const char* Tag = "[NewCharacterAnimationController] ";


}  // namespace

// Null when prefabs, facade or model are missing. The draw comes from `random` if set, so a caller
// that supplies a generator controls which variation is chosen.
const app::AnimationVariation* NewCharacterAnimationController::Pick(app::CharacterAnimation type) const {
  const app::CharacterModel* model = metaGamePrefabs && characterFacade
                                         ? metaGamePrefabs->GetCharacter(characterFacade->characterType)
                                         : nullptr;
  if (!model) return nullptr;
  core::RandomGenerator* generator = random;
  return model->GetAnimation(type, [generator](int count) {
    return generator ? generator->Range(0, count) : core::Random::Range(0, count);
  });
}

void NewCharacterAnimationController::Inject(di::Injector& in) { in.Optional(metaGamePrefabs); }

void NewCharacterAnimationController::Awake() { SetUp(); }

void NewCharacterAnimationController::Start() {
  // An animation requested before Start is left alone; Stand is only the default for a character
  // with nothing playing or waiting.
  if (CurrentClip().empty() && _queue.empty()) PlayAnimation(app::CharacterAnimation::Stand, {}, false);
}

void NewCharacterAnimationController::OnEnable() {
  if (!characterFacade || _listening) return;
  _listening = true;
  engine::Ref<NewCharacterAnimationController> self(this);
  // A new model brings its own props and player, so the props are hidden and the current animation
  // is requested again. The callback goes through a Ref and does nothing once the controller is
  // gone.
  _modelChangedId = characterFacade->ModelChanged.Add([self] {
    if (!self) return;
    self->SetUp();
    if (self->_currentAnimation != app::CharacterAnimation::None)
      self->PlayAnimation(self->_currentAnimation, {}, false);
  });
}

void NewCharacterAnimationController::OnDisable() {
  if (characterFacade && _listening) characterFacade->ModelChanged.Remove(_modelChangedId);
  _listening = false;
}

void NewCharacterAnimationController::OnDestroy() { _propDelay.Kill(); }

void NewCharacterAnimationController::SetUp() {
  // The catalogue serves every clip by name; the player needs nothing more than the new model's props.
  DeActiveAllObjects();
}

std::string NewCharacterAnimationController::CurrentClip() const {
  anim::ClipPlayer* player = characterFacade ? characterFacade->Animation() : nullptr;
  return player ? player->CurrentClip() : std::string();
}

// An empty clip name or a missing player counts as 0 seconds, so it adds nothing to the prop
// delay.
float NewCharacterAnimationController::ClipLength(const std::string& clip) const {
  if (clip.empty()) return 0.0f;
  anim::ClipPlayer* player = characterFacade ? characterFacade->Animation() : nullptr;
  return player ? player->GetClipLength(clip) : 0.0f;
}

// A clip the catalogue does not know counts as not looping, which makes PlayAnimation queue the
// end clip and the idle after it.
bool NewCharacterAnimationController::ClipLoops(const std::string& clip) const {
  const auto clips = anim::ClipCatalogue::Shared();
  const anim::ClipData* data = clips ? clips->Find(clip) : nullptr;
  return data && data->loop;
}

// The queue is emptied even when the clip turns out empty or there is no player, so clips meant to
// follow must be queued after this call. The id goes up before Play, so an end report from the
// replaced clip already carries an outdated id.
void NewCharacterAnimationController::PlayNow(const std::string& clip) {
  _queue.clear();
  anim::ClipPlayer* player = characterFacade ? characterFacade->Animation() : nullptr;
  if (!player || clip.empty()) return;
  const std::uint64_t id = ++_playId;
  engine::Ref<NewCharacterAnimationController> self(this);
  // A clip replaced by the next call reports its end too: only the latest clip's end moves the queue on.
  player->Play(clip, [self, id] {
    if (self && self->_playId == id) self->PlayNext();
  });
}

void NewCharacterAnimationController::Queue(const std::string& clip) {
  if (clip.empty()) return;
  anim::ClipPlayer* player = characterFacade ? characterFacade->Animation() : nullptr;
  // With nothing playing and nothing waiting, no end callback would come to start the clip, so it
  // is played at once.
  if (player && !player->IsPlaying() && _queue.empty()) {
    PlayNow(clip);
  } else {
    _queue.push_back(clip);
  }
}

void NewCharacterAnimationController::PlayNext() {
  if (_queue.empty()) return;
  std::string next = std::move(_queue.front());
  _queue.pop_front();
  // PlayNow clears the queue, so the remaining clips are set aside and put back. From {a, b, c}, a
  // starts and {b, c} keeps waiting.
  std::deque<std::string> rest = std::move(_queue);
  PlayNow(next);
  _queue = std::move(rest);
}

// Any failed check returns before the current clip, queue or props change, and
// `onStartAnimationAction` is then not called.
void NewCharacterAnimationController::PlayAnimation(app::CharacterAnimation animationType,
                                                    std::function<void()> onStartAnimationAction,
                                                    bool ignoreStartAnimation) {
  if (!characterFacade) {
    app::LogHelper::WriteLog(std::string(Tag) + "characterFacade is null.");
    return;
  }
  if (!characterFacade->Animation()) {
    app::LogHelper::WriteLog(std::string(Tag) + "characterFacade.Animation is null.");
    return;
  }
  const app::CharacterModel* model =
      metaGamePrefabs ? metaGamePrefabs->GetCharacter(characterFacade->characterType) : nullptr;
  if (!model) {
    app::LogHelper::WriteLog(std::string(Tag) + "characterModel is null for character type: " +
                             std::to_string(static_cast<int>(characterFacade->characterType)));
    return;
  }
  const app::AnimationVariation* v = Pick(animationType);
  if (!v) {
    app::LogHelper::WriteLog(std::string(Tag) + "No animationVariation for animationType: " +
                             std::to_string(static_cast<int>(animationType)));
    return;
  }

  // A prop still waiting for the previous request must not appear during the new animation.
  _propDelay.Kill();
  float propDelay = 0.0f;
  if (_currentVariation && !_currentVariation->endClip.empty()) {
    const float endLength = ClipLength(_currentVariation->endClip);
    PlayNow(_currentVariation->endClip);
    if (onStartAnimationAction) {
      engine::Ref<NewCharacterAnimationController> self(this);
      // The action waits out the end clip, so it runs as the new animation is due to begin; the
      // old props stay visible until then. Without an action they are hidden at once.
      tween::DelayedCall(endLength, [self, action = std::move(onStartAnimationAction)] {
        if (!self) return;
        self->DeActiveAllObjects();
        action();
      });
    } else {
      DeActiveAllObjects();
    }
    const bool start = !v->startClip.empty() && !ignoreStartAnimation;
    if (start) Queue(v->startClip);
    Queue(v->loopClip);
    // The prop waits for all clips before the loop: an end clip of 0.5 seconds and a start clip of
    // 1 second give 1.5, or 0.5 if the start clip is skipped.
    propDelay = endLength + (start ? ClipLength(v->startClip) : 0.0f);
  } else {
    DeActiveAllObjects();
    if (onStartAnimationAction) onStartAnimationAction();
    if (v->startClip.empty() || ignoreStartAnimation) {
      PlayNow(v->loopClip);
    } else {
      PlayNow(v->startClip);
      Queue(v->loopClip);
      propDelay = ClipLength(v->startClip);
    }
  }
  // The chain becomes loop clip, end clip, Stand. A clip that repeats by itself gets no followers
  // here; it runs until the next request replaces it.
  if (!ClipLoops(v->loopClip)) {
    Queue(v->endClip);
    PlayIdleAnimation();
  }
  if (propDelay <= 0.0f) {
    SetObjectState(animationType, true);
  } else {
    engine::Ref<NewCharacterAnimationController> self(this);
    _propDelay = tween::DelayedCall(propDelay, [self, animationType] {
      if (self) self->SetObjectState(animationType, true);
    });
  }
  // Stored last, because the code above still reads `_currentVariation` as the outgoing animation.
  _currentVariation = v;
  _currentAnimation = animationType;
}

// Only appends clips, so whatever is playing finishes first. The recorded current animation does
// not change to Stand.
void NewCharacterAnimationController::PlayIdleAnimation() {
  const app::AnimationVariation* stand = Pick(app::CharacterAnimation::Stand);
  if (!stand) return;
  Queue(stand->startClip);
  Queue(stand->loopClip);
}

// Cuts straight to the Stand loop: PlayNow drops the waiting clips, and neither the old end clip
// nor a start clip is played.
void NewCharacterAnimationController::ResetCharacterAnimation() {
  _currentAnimation = app::CharacterAnimation::Stand;
  _currentVariation = Pick(app::CharacterAnimation::Stand);
  if (_currentVariation) PlayNow(_currentVariation->loopClip);
}

void NewCharacterAnimationController::DeActiveAllObjects() {
  CharacterModelContainerController* container = characterFacade ? characterFacade->ModelContainer() : nullptr;
  if (!container) return;
  for (const AnimationObject& prop : container->animationObjects)
    if (prop.obj) prop.obj->SetActive(false);
}

void NewCharacterAnimationController::SetObjectState(app::CharacterAnimation animation, bool isActive) {
  CharacterModelContainerController* container = characterFacade ? characterFacade->ModelContainer() : nullptr;
  if (!container) return;
  for (const AnimationObject& prop : container->animationObjects) {
    if (prop.animation != animation) continue;
    if (prop.obj) prop.obj->SetActive(isActive);
    // Only the first entry for the animation is switched; the search stops there even if that
    // entry has no object.
    return;
  }
}

}  // namespace tilvane::meta
