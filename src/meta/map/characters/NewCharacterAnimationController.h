// Plays a character's animations from its model: each animation has variations of three clips (an optional
// start, a loop, an optional end). Changing animation plays the current variation's end clip first, then the
// new start and loop; a loop clip that does not repeat by itself is followed by its end clip and the standing
// idle. The prop of the animation (a broom, a phone) appears once the start clips are over; every other prop
// is hidden. An animation the model lacks plays a Stand variation.
//
// A character without a facade, a clip player, a model, or any variation for the animation logs one
// "[NewCharacterAnimationController] ..." line and keeps its current figure.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "app/config/CharacterType.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::app {
struct AnimationVariation;
struct MetaGamePrefabs;
}  // namespace tilvane::app
namespace tilvane::core {
class RandomGenerator;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class CharacterFacade;
struct AnimationObject;

class NewCharacterAnimationController final : public engine::Component {
 public:
  void Inject(di::Injector& in);

  const app::MetaGamePrefabs* metaGamePrefabs = nullptr;
  CharacterFacade* characterFacade = nullptr;
  core::RandomGenerator* random = nullptr;  // picks variations; the shared generator when null

  void PlayAnimation(app::CharacterAnimation animationType, std::function<void()> onStartAnimationAction,
                     bool ignoreStartAnimation);
  void PlayIdleAnimation();
  void ResetCharacterAnimation();
  void DeActiveAllObjects();
  void SetObjectState(app::CharacterAnimation animation, bool isActive);

  [[nodiscard]] app::CharacterAnimation CurrentAnimation() const { return _currentAnimation; }
  [[nodiscard]] const app::AnimationVariation* CurrentAnimationVariation() const { return _currentVariation; }
  // The clip playing now and those waiting after it, for views and checks.
  [[nodiscard]] std::string CurrentClip() const;
  [[nodiscard]] const std::deque<std::string>& QueuedClips() const { return _queue; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetUp();
  const app::AnimationVariation* Pick(app::CharacterAnimation type) const;
  void PlayNow(const std::string& clip);
  void Queue(const std::string& clip);
  void PlayNext();
  float ClipLength(const std::string& clip) const;
  bool ClipLoops(const std::string& clip) const;

  app::CharacterAnimation _currentAnimation = app::CharacterAnimation::None;
  const app::AnimationVariation* _currentVariation = nullptr;
  std::deque<std::string> _queue;
  std::uint64_t _playId = 0;
  tween::Tween _propDelay;
  std::uint64_t _modelChangedId = 0;
  bool _listening = false;
};

}  // namespace tilvane::meta
