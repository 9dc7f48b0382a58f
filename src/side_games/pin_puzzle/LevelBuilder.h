// Makes a level's objects from its template, and items from theirs. Every piece gets the level's context
// before any of them wakes, and names in the template (blocking pins, partner pins, zones, portals) are
// bound to the pieces they name.
#pragma once
#include <string>

#include "side_games/pin_puzzle/LevelTemplate.h"

namespace tilvane::engine {
class GameObject;
class Transform;
}

namespace tilvane::side_games::pin_puzzle {

struct LevelContext;
struct ILevelResults;
class ItemController;

class LevelBuilder {
 public:
  // The level's root (with its LevelManager) under `parent`.
  static engine::GameObject& Build(const LevelTemplate& level, LevelContext& context, engine::Transform* parent,
                                   ILevelResults* results);
  static ItemController& BuildItem(const ItemTemplate& item, LevelContext& context, engine::Transform* parent,
                                   const std::string& name);
};

}  // namespace tilvane::side_games::pin_puzzle
