// The base of every popup's own controller. It sits on the popup's root beside the PopupUIController,
// which runs the shared life of the popup and calls the three hooks in this order:
//   OnEnterComplete  the entrance has finished and the popup can be closed;
//   OnClose          closing has begun (before the Closed event and the exit animation);
//   OnCloseComplete  the exit has finished and the object has been handed to destruction (before
//                    CloseCompleted; the object is still there until the end of the frame).
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::ui {

class PopupUIController;

class PopupController : public engine::Component {
 public:
  virtual void OnEnterComplete() = 0;
  virtual void OnClose() = 0;
  virtual void OnCloseComplete() = 0;

  // The PopupUIController on the same object; null when the template lacks it.
  PopupUIController* GetPopupUIController() const;
  // Starts closing, as the close button does.
  void ClosePopup();
};

}  // namespace tilvane::ui
