// The lives popup as the level scene opens it, when the player has pressed play in a retry without lives left.
// The popup itself belongs to the map's screens; the composition binds this factory, under the id "Core",
// from the popup's level layout (UIPrefabs.coreLivesPopup).
#pragma once
#include "platform/di/PlaceholderFactory.h"

namespace tilvane::ui {
class PopupController;
}

namespace tilvane::level {

class LivesPopupFactory : public di::PlaceholderFactory<ui::PopupController*> {
 public:
  static constexpr const char* CoreId = "Core";
};

}  // namespace tilvane::level
