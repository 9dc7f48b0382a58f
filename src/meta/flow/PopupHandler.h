// One map popup kind. Features never make map popups themselves: they ask PopupManager to show the handler
// of a type, and the queue calls Show or ShowAutomatically when the handler's turn comes.
//
// Idle until shown, showing until its popup has finished closing (OnClose), which calls back the queue.
// A handler may close itself from OnShow when it finds nothing to show; the queue then moves on at once.
#pragma once
#include <cstdint>
#include <functional>

namespace tilvane::meta {

class PopupHandler {
 public:
  virtual ~PopupHandler() = default;

  // Starts closing the popup; false when nothing is showing.
  virtual bool Close();
  // The popup has finished closing: idle again, and the queue is told.
  virtual void OnClose();
  virtual void CreatePopup() = 0;
  virtual void CreatePopupAutomatically() { CreatePopup(); }
  virtual void ClosePopup() = 0;
  // The handler's rule for showing by itself, when the map is idle.
  virtual bool ShouldShowAutomatically() = 0;
  virtual bool ShouldShowAutomaticallyMoreThanOncePerSession() { return false; }
  // Higher first among the automatic candidates.
  virtual std::int32_t GetPriority() = 0;
  // Asked on every show, by the player's action or by itself.
  virtual bool CanShow() { return true; }
  // Right after the popup was made.
  virtual void OnShow() = 0;

  // False when already showing or CanShow() refuses.
  bool Show(std::function<void()> onClose);
  bool ShowAutomatically(std::function<void()> onClose);

  bool IsAutomaticallyShown() const { return _isAutomaticallyShown; }
  bool IsShowing() const { return _showing; }

 private:
  bool Begin(std::function<void()> onClose, bool automatically);

  bool _showing = false;
  bool _isAutomaticallyShown = false;
  std::function<void()> _onClose;
};

}  // namespace tilvane::meta
