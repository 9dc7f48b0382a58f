// A skeletal animation in the world: skeleton data by name from the catalogue, its pose (bones, skin) and
// its tracks (AnimationState), advanced once per frame by the frame's delta time.
//
// The world draws it like a sprite, by sorting layer and order: `AnimationSpriteName()` ("<sprite>/<animation>"
// of the animation on the highest busy track) or `SpriteName()` when the sprite catalogue has no such entry,
// tinted with `DrawColor()`, `size` world units before the transform's scale.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::anim {

class SkeletonAnimation final : public engine::Component {
 public:
  SkeletonAnimation();
  ~SkeletonAnimation() override;

  // Read by Initialize; set these, then call Initialize(true) to change skeletons.
  std::string skeletonDataName;
  std::string initialSkinName;
  // Played looping or once on track 0 when the skeleton is set up.
  std::string startingAnimation;
  bool startingLoop = false;

  float timeScale = 1.0f;
  bool unscaledTime = false;  // advance with unscaled time (views shown while the game is paused)

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  engine::Color color = engine::Color::White();  // tint over the skeleton's own colour
  engine::Vector2 size = engine::Vector2::One();  // from the catalogue at set-up

  // Builds the skeleton and a fresh state from `skeletonDataName`. Without `overwrite` it does nothing when
  // already set up. The old state's entries are cleared first (they complete by the usual rule).
  void Initialize(bool overwrite);
  bool IsInitialized() const { return _state != nullptr; }
  // Uses the given data instead of the catalogue's (tools, tests); same as Initialize(true) otherwise.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  // Clears every track (entries complete by the usual rule) and restores the setup pose.
  void ClearState();

  // Set up on first use.
  AnimationState& GetAnimationState();
  Skeleton& GetSkeleton();
  const SkeletonData& GetSkeletonData();

  // Seconds, or 0 for an animation the skeleton lacks (logged once).
  float GetAnimationDuration(std::string_view animationName);
  bool HasAnimation(std::string_view animationName);
  bool SetSkin(std::string_view skinName) { return GetSkeleton().SetSkin(skinName); }
  Bone* FindBone(std::string_view boneName) { return GetSkeleton().FindBone(boneName); }
  // A bone's position in the scene, through this object's transform.
  engine::Vector3 GetBoneWorldPosition(const Bone& bone) const;
  void SetBoneWorldPosition(Bone& bone, engine::Vector3 worldPosition);

  // What the world draws.
  std::string SpriteName();
  std::string AnimationSpriteName();
  // The animation of the highest track that plays one (not the empty animation), or empty.
  std::string CurrentAnimationName() const;
  engine::Color DrawColor();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Build(std::shared_ptr<const SkeletonData> data);
  void EnsureInitialized();

  std::shared_ptr<const SkeletonData> _data;
  std::unique_ptr<Skeleton> _skeleton;
  std::unique_ptr<AnimationState> _state;
};

}  // namespace tilvane::anim
