// A rectangle of the world that the sprites and skeletons of some sorting layers are cut to: what they draw
// outside it is not shown. The board uses one so that pieces falling in from above its top row, or larger
// than their cells, never draw over its frame or the heads-up display around it.
//
// The rectangle is `size` world units centred on the mask's position, axis-aligned (the transform's
// rotation and scale are not applied). Only an active and enabled mask cuts anything; a layer that two masks
// name is cut to the first of them, oldest first. Layers no mask names are drawn whole.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {

class SpriteMask final : public Component {
 public:
  SpriteMask();  // listed among the masks (InstanceList) while it lives
  ~SpriteMask() override;
  SpriteMask(const SpriteMask&) = delete;
  SpriteMask& operator=(const SpriteMask&) = delete;

  Vector2 size = Vector2::One();
  // The sorting layers cut to the rectangle, by name.
  std::vector<std::string> sortingLayers;

  bool Masks(std::string_view sortingLayerName) const;
  // The rectangle in world units: its lower left corner and its size.
  Rect WorldRect() const;
};

}  // namespace tilvane::engine
