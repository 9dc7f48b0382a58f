// What the cash bar asks of the fashion scene when tapped: close an open task list without returning to the
// scene's idle state, then open the fashion shop. Bound only in the fashion scene.
#pragma once

namespace tilvane::ui {

class IFashionCashBarActions {
 public:
  virtual ~IFashionCashBarActions() = default;
  virtual void OnCashBarClicked() = 0;
};

}  // namespace tilvane::ui
