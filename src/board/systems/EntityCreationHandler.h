// The one place that creates and destroys items, stacks and tiles during a level and records what it made. Its work
// arrives with its feature.
#pragma once

namespace tilvane::board {

class EntityCreationHandler {};

}  // namespace tilvane::board
