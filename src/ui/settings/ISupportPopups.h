// Opens the help centre from the settings. The map scene binds the support popup's factory behind it.
#pragma once

namespace tilvane::ui {

class ISupportPopups {
 public:
  virtual ~ISupportPopups() = default;
  virtual void ShowSupportPopup() = 0;
};

}  // namespace tilvane::ui
