// The view of a butterfly flying from a gramophone to a bead: its skeleton's flight runs between two bone handles,
// one on the flower it leaves and one on the bead it lands on.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

class ButterflyController final : public engine::Component {
 public:
  // Set by the template.
  engine::Transform* flowerBone = nullptr;
  engine::Transform* targetBone = nullptr;

  void SetBoneOnFlower(engine::Vector3 position) {
    if (flowerBone) flowerBone->SetPosition(position);
  }
  void SetBoneOnTarget(engine::Vector3 position) {
    if (targetBone) targetBone->SetPosition(position);
  }
};

}  // namespace tilvane::board_view
