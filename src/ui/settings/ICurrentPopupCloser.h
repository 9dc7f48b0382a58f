// Closes the popup the map's popup queue shows now. The settings' language popup asks it to close the
// settings popup before the texts change; the map scene binds the queue behind it.
#pragma once

namespace tilvane::ui {

class ICurrentPopupCloser {
 public:
  virtual ~ICurrentPopupCloser() = default;
  virtual void CloseCurrentPopup() = 0;
};

}  // namespace tilvane::ui
