// What opening the NL event asks of the map above it: its messages, the name prompt, the live-event popup,
// the NL main popup, the loading overlay and the camera. The map scene attaches its side to NLMetaManager for
// its lifetime; without one nothing is shown, the name prompt counts as closed at once and no popup shows.
#pragma once
#include <functional>

#include "platform/engine/Math.h"

namespace tilvane::live_events {

class INLMapScreens {
 public:
  virtual ~INLMapScreens() = default;
  virtual void ShowNLPreActive() = 0;
  // The error message; its retry button runs `retry`.
  virtual void ShowNLError(std::function<void()> retry) = 0;
  // The player's name prompt (forced, outside a task); `onClose` runs when it closes.
  virtual void ShowNameInput(std::function<void()> onClose) = 0;
  // The map's current popup is the live-event popup.
  virtual bool IsLiveEventPopupOnScreen() const = 0;
  virtual void ShowNLMainPopup() = 0;
  // The map scene's flag: the NL main popup was shown in this scene.
  virtual bool IsNLPopupShown() const = 0;
  virtual void ShowLoading() = 0;
  virtual void HideLoading() = 0;
  virtual void MoveCamera(engine::Vector2 position, float zoom, float duration) = 0;
};

}  // namespace tilvane::live_events
