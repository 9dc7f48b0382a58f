// Alpha and interaction for a whole widget subtree. Groups multiply down the tree: a group that is not
// interactable makes everything below it inert (it still blocks the pointer), and a group that does not
// block raycasts lets the pointer pass through everything below it. A group with ignoreParentGroups starts
// afresh.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::gui {

class CanvasGroup final : public engine::Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

}  // namespace tilvane::gui
