// One kind of hit the hit generation turns into stack and cell hits (matches, explosions, boosters, mechanics).
#pragma once

namespace tilvane::board {

class HitHandler {
 public:
  virtual ~HitHandler() = default;
};

}  // namespace tilvane::board
