// Frames the level: the main camera moves to the boundary and zooms so that `size` (half extents) shows
// whole, with the configured padding. LevelBackgroundController keeps its sprite covering the view.
#pragma once
#include "platform/engine/Math.h"
#include "side_games/pin_puzzle/LevelPiece.h"

namespace tilvane::side_games::pin_puzzle {

class LevelBoundaryController final : public LevelPiece {
 public:
  engine::Vector2 size{2.0f, 2.0f};

 protected:
  void Start() override;
};

class LevelBackgroundController final : public LevelPiece {
 protected:
  void Start() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();
};

}  // namespace tilvane::side_games::pin_puzzle
