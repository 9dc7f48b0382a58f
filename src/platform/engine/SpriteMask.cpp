/*
 * Lists each mask while it lives, and tells which sorting layers it cuts and where.
 */
#include "platform/engine/SpriteMask.h"

#include <algorithm>

#include "platform/engine/InstanceList.h"
#include "platform/engine/Transform.h"

namespace tilvane::engine {

SpriteMask::SpriteMask() { InstanceList<SpriteMask>::Add(this); }
SpriteMask::~SpriteMask() { InstanceList<SpriteMask>::Remove(this); }

bool SpriteMask::Masks(std::string_view sortingLayerName) const {
  return std::find(sortingLayers.begin(), sortingLayers.end(), sortingLayerName) != sortingLayers.end();
}

Rect SpriteMask::WorldRect() const {
  const Vector3 centre = transform().Position();
  // A mask at (2, 3) with size (4, 2) has its lower left corner at (0, 2).
  return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace tilvane::engine
