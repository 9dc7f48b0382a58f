// Opens the map's name input popup (unforced, not from a task) for the player's or the cat's name; the
// profile popup asks it. The map scene binds its popup's factory behind it.
#pragma once
#include "ui/settings/NameInputType.h"

namespace tilvane::ui {

class INameInputPopups {
 public:
  virtual ~INameInputPopups() = default;
  virtual void ShowNameInput(NameInputType type) = 0;
};

}  // namespace tilvane::ui
