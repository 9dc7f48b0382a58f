// Base of every component of a puzzle level: it carries the level's context.
#pragma once
#include "platform/engine/Component.h"
#include "side_games/pin_puzzle/LevelContext.h"

namespace tilvane::side_games::pin_puzzle {

class LevelPiece : public engine::Component {
 public:
  void Bind(LevelContext& context) { _context = &context; }
  LevelContext& Context() const { return *_context; }
  bool IsBound() const { return _context != nullptr; }

 private:
  LevelContext* _context = nullptr;
};

}  // namespace tilvane::side_games::pin_puzzle
