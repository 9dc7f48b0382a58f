// The fashion screen's side objects.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::side_games {

class FashionHudController {
 public:
  virtual ~FashionHudController() = default;
  virtual void MoveInObjects() {}
};

}  // namespace tilvane::side_games
