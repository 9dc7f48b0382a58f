// The fall view of one item, part of its view. A landing plays no clip: the bounce the player sees is the stack's
// resting spring.
#pragma once
#include <cstdint>

#include "board/model/data/Side.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class ItemGravityController final : public engine::Component {
 public:
  void PlayBounceAnimation(board::Side moveDirection, std::int32_t layer) {
    (void)moveDirection;
    (void)layer;
  }
  void PlayGravityAnimation(board::Side moveDirection, std::int32_t layer) {
    (void)moveDirection;
    (void)layer;
  }
};

}  // namespace tilvane::board_view
