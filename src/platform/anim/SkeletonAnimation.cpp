/*
 * Joins skeleton data, a posable Skeleton and an AnimationState into one component. Build creates
 * them as a set, called from Awake, from Initialize or SetSkeletonData, or by the first getter
 * that needs them, and a non-null _state marks the set as present. Update then feeds frame time to
 * the state, and drawing reads the sprite names and colour. Update and CurrentAnimationName do not
 * cause the set-up themselves.
 */
#include "platform/anim/SkeletonAnimation.h"

#include "platform/anim/SkeletonCatalogue.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/InstanceList.h"
#include "platform/engine/Transform.h"

namespace tilvane::anim {

// Listed among the skeletons while it lives, so drawing finds them without casting every component.
SkeletonAnimation::SkeletonAnimation() { engine::InstanceList<SkeletonAnimation>::Add(this); }
SkeletonAnimation::~SkeletonAnimation() { engine::InstanceList<SkeletonAnimation>::Remove(this); }

void SkeletonAnimation::Awake() {
  if (!skeletonDataName.empty()) Initialize(false);
}

void SkeletonAnimation::EnsureInitialized() {
  if (!_state) Initialize(false);
}

void SkeletonAnimation::Initialize(bool overwrite) {
  if (_state && !overwrite) return;
  Build(SkeletonCatalogue::Shared()->Find(skeletonDataName));
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  if (!data) data = SkeletonCatalogue::Shared()->Find(skeletonDataName);
  // Keeps the name in step with the data, so a later Initialize(true) looks up this skeleton's
  // name, not the previous one. It has to be read before data is moved from.
  skeletonDataName = data->name;
  Build(std::move(data));
}

void SkeletonAnimation::Build(std::shared_ptr<const SkeletonData> data) {
  // Held aside until the new set is complete, because callbacks run by ClearTracks may call back
  // into this component.
  std::unique_ptr<AnimationState> old = std::move(_state);
  _data = std::move(data);
  // Frees the previous skeleton, so Bone pointers taken from it must not be used after a rebuild.
  _skeleton = std::make_unique<Skeleton>(_data);
  _state = std::make_unique<AnimationState>(_data);
  size = _data->size;
  if (!initialSkinName.empty()) _skeleton->SetSkin(initialSkinName);
  if (!startingAnimation.empty()) _state->SetAnimation(0, startingAnimation, startingLoop);
  // The old skeleton's entries still complete; what their callbacks play goes to the new state.
  if (old) old->ClearTracks();
}

void SkeletonAnimation::ClearState() {
  EnsureInitialized();
  _state->ClearTracks();
  _skeleton->SetBonesToSetupPose();
}

AnimationState& SkeletonAnimation::GetAnimationState() {
  EnsureInitialized();
  return *_state;
}

Skeleton& SkeletonAnimation::GetSkeleton() {
  EnsureInitialized();
  return *_skeleton;
}

const SkeletonData& SkeletonAnimation::GetSkeletonData() {
  EnsureInitialized();
  return *_data;
}

float SkeletonAnimation::GetAnimationDuration(std::string_view animationName) {
  EnsureInitialized();
  if (const AnimationData* a = _data->FindAnimation(animationName)) return a->duration;
  if (_data->known && _data->FirstReport("animation", animationName))
    core::Log::Error("[Anim]: skeleton \"" + _data->name + "\" has no animation \"" + std::string(animationName) +
                     "\"; its length is 0");
  return 0.0f;
}

bool SkeletonAnimation::HasAnimation(std::string_view animationName) {
  EnsureInitialized();
  return _data->FindAnimation(animationName) != nullptr;
}

engine::Vector3 SkeletonAnimation::GetBoneWorldPosition(const Bone& bone) const {
  return transform().TransformPoint(engine::Vector3(bone.WorldPosition()));
}

void SkeletonAnimation::SetBoneWorldPosition(Bone& bone, engine::Vector3 worldPosition) {
  // The scene position is brought into this object's space first; its z is dropped, as bones are
  // flat.
  bone.SetWorldPosition(transform().InverseTransformPoint(worldPosition).XY());
}

std::string SkeletonAnimation::SpriteName() {
  EnsureInitialized();
  return _data->sprite;
}

std::string SkeletonAnimation::AnimationSpriteName() {
  std::string animation = CurrentAnimationName();
  if (animation.empty()) return SpriteName();
  return SpriteName() + "/" + animation;
}

std::string SkeletonAnimation::CurrentAnimationName() const {
  if (!_state) return {};
  // Searches from the highest track down: with "idle" on track 0 and "shoot" on track 1 the result
  // is "shoot", and once track 1 holds only the empty animation it is "idle".
  for (int track = _state->TrackCount() - 1; track >= 0; --track)
    if (const TrackEntry* e = _state->GetCurrent(track); e && !e->IsEmptyAnimation()) return e->AnimationName();
  return {};
}

engine::Color SkeletonAnimation::DrawColor() {
  EnsureInitialized();
  const engine::Color own = _data->color;
  // Multiplied per channel, so a white tint leaves the skeleton's colour as it is and two alphas
  // of 0.5 give 0.25.
  return {own.r * color.r, own.g * color.g, own.b * color.b, own.a * color.a};
}

void SkeletonAnimation::Update() {
  if (!_state) return;
  const float dt = unscaledTime ? core::Time::UnscaledDeltaTime() : core::Time::DeltaTime();
  _state->Update(dt * timeScale);
}

void SkeletonAnimation::OnDestroy() {
  if (_state) _state->EndAll();
}

}  // namespace tilvane::anim
