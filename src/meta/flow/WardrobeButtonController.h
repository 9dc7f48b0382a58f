// The HUD's wardrobe button: shown by the wardrobe's availability. Until the wardrobe feature exists the
// wardrobe is never available, so the button stays hidden.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tilvane::meta {

class WardrobeButtonController final : public engine::Component {
 public:
  void SetActiveState() { gameObject().SetActive(false); }
};

}  // namespace tilvane::meta
