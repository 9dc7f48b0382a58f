/*
 * Keeps an item and its optional progress bar on two bones of the rope. SetupPosition stores the
 * rope and the bone names, and Follow copies the bone positions, once at setup and again in each
 * LateUpdate, until the rope pointer is cleared.
 */
#include "live_events/screens/RopeItemController.h"

#include "platform/anim/Bone.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::live_events {

void RopeItemController::SetupPosition(anim::SkeletonAnimation& rope, const std::string& positionBoneName,
                                       const std::string& progressBarBoneName) {
  _rope = &rope;
  _positionBone = positionBoneName;
  // An empty name marks the bar as unused, and place skips it.
  _progressBarBone = itemToFollowProgressBar != nullptr ? progressBarBoneName : std::string();
  Follow();
}

void RopeItemController::LateUpdate() { Follow(); }

void RopeItemController::Follow() {
  if (_rope == nullptr) return;
  auto place = [this](engine::Transform* follower, const std::string& boneName) {
    if (follower == nullptr || boneName.empty()) return;
    const anim::Bone* bone = _rope->FindBone(boneName);
    if (bone == nullptr) return;
    const engine::Vector2 at = bone->WorldPosition();
    // Only x and y come from the bone; the follower keeps its own depth.
    follower->SetLocalPosition({at.x, at.y, follower->LocalPosition().z});
  };
  place(itemToFollowPosition != nullptr ? itemToFollowPosition : &gameObject().transform(), _positionBone);
  place(itemToFollowProgressBar, _progressBarBone);
}

}  // namespace tilvane::live_events
