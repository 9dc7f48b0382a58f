// What the board's model asks of an entity view's skeletal-animation player. The view side implements it.
#pragma once
#include <cstdint>
#include <string_view>

#include "board/model/data/GeneralConfig.h"
#include "board/model/data/TargetItem.h"
#include "board/model/entities/IEntityStrategy.h"

namespace tilvane::board {

class EntityFacade;
class EntityModel;

class IEntitySpineAnimationController {
 public:
  virtual ~IEntitySpineAnimationController() = default;
  // Prepares the player from a model's skeletal data and skin.
  virtual void Setup(std::string_view skeletonDataAsset, std::string_view skin) = 0;
  // Sets the animation on the track; onComplete runs once the animation's duration has passed (or when
  // it is replaced). Throws std::invalid_argument when the view has no such animation.
  virtual void Play(std::string_view name, Action onComplete = {}, bool loop = false, std::int32_t track = 0) = 0;
  // The same; failures are ignored (and onComplete is then called at once). False when it could not play.
  virtual bool TryPlay(std::string_view name, Action onComplete = {}, bool loop = false, std::int32_t track = 0) = 0;
  // Queues the animation after the current one of the track.
  virtual void AddToPlayList(std::string_view name, Action onComplete = {}, bool loop = false,
                             std::int32_t track = 0) = 0;
  // Runs callback once the named animation's duration has passed; registered at most once per name.
  virtual void AddActionToRunAfterAnimationDuration(std::string_view name, Action callback) = 0;
  // The named animation's length in seconds; throws std::invalid_argument when there is none.
  virtual float GetAnimationDuration(std::string_view name) const = 0;
  virtual SortingLayerData GetSortingLayerData() const = 0;
  virtual void ChangeSortingLayerAndOrder(std::string_view name, std::int32_t order) = 0;
  virtual void ChangeSortingOrder(std::int32_t order) = 0;
  // Moves the facade's target bone onto the counter of that goal kind, when both exist.
  virtual void SetupTargetBone(EntityFacade& facade, TargetItem targetItem) = 0;
  // The same for the goal that counts entities of `entityModel`; a player without goals ignores it.
  virtual void SetupTargetBone(EntityFacade& facade, const EntityModel& entityModel) {
    (void)facade;
    (void)entityModel;
  }
  // The same for the model the player was set up from (nothing before its set-up).
  virtual void SetupTargetBone(EntityFacade& facade) { (void)facade; }
  virtual void SetEmptyAnimation(std::int32_t track) = 0;
  // Changes the skeleton's skin and keeps what plays, queued animations and their callbacks included; false
  // when there is no such skin (or no skeleton).
  virtual bool SetSkin(std::string_view skinName) {
    (void)skinName;
    return false;
  }
  // The speed of every track (a slowed board slows its pieces); a player without one ignores it.
  virtual void SetTimeScale(float timeScale) { (void)timeScale; }
};

}  // namespace tilvane::board
