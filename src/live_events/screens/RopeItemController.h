// An item that hangs on a popup's rope (the parrot with its jar, the treasure chest, the rocket cannon and
// missions icons). The rope points it at two of its bones: the item's object follows the first, its progress
// bar (when it has one) the second, every frame. Both followers are children of the rope's skeleton object,
// so a bone's position, which is in the skeleton's space, is the follower's local position.
#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::engine {
class Transform;
}

namespace tilvane::live_events {

class RopeItemController : public engine::Component {
 public:
  // The object that follows the position bone (the item's own when unset) and, optionally, the progress bar.
  engine::Transform* itemToFollowPosition = nullptr;
  engine::Transform* itemToFollowProgressBar = nullptr;

  // Points the followers at the named bones of `rope`; the progress-bar follower only when the item has one.
  // A bone the rope lacks leaves its follower where it is.
  void SetupPosition(anim::SkeletonAnimation& rope, const std::string& positionBoneName,
                     const std::string& progressBarBoneName);

  // The item stays where it stands from now on (it leaves the rope).
  void StopFollowing() { _rope = nullptr; }

  const std::string& PositionBoneName() const { return _positionBone; }
  const std::string& ProgressBarBoneName() const { return _progressBarBone; }

 protected:
  void LateUpdate() override;

 private:
  void Follow();

  anim::SkeletonAnimation* _rope = nullptr;
  std::string _positionBone;
  std::string _progressBarBone;
};

}  // namespace tilvane::live_events
