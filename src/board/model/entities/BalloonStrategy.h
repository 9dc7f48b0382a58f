// A balloon shows a line towards each neighbour it is tied to; the balloon mechanic names the sides.
#pragma once
#include <cstdint>
#include <span>

#include "board/model/data/Side.h"
#include "board/model/entities/DefaultItemStrategy.h"
#include "board/model/entities/IBalloonController.h"

namespace tilvane::board {

class BalloonStrategy : public DefaultItemStrategy {
 public:
  using DefaultItemStrategy::DefaultItemStrategy;

  struct Line {
    const char* animation;
    std::int32_t track;
  };
  // The string towards one side: Right "line_right" on track 1, Top "line_up" on 2, Left "line_left" on 3,
  // Bottom "line_down" on 4. A diagonal or Null side throws std::out_of_range naming "side".
  static Line LineOf(Side side);

  // The balloon view's own string drawer when the view has one.
  void Inject(di::Injector& in) {
    DefaultItemStrategy::Inject(in);
    in.Optional(_balloonController);
  }

  // Plays each side's line in list order, through the balloon view's controller when there is one, else on
  // the entity's skeletal player. A side without a line throws (LineOf); the sides before it have been played.
  void SetupLines(std::span<const Side> sides);

 private:
  IBalloonController* _balloonController = nullptr;
};

}  // namespace tilvane::board
