// The one entry through which scripted callers move the map camera; here only its lock.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::meta {

class CameraMotionController {
 public:
  virtual ~CameraMotionController() = default;
  virtual void LockCamera() { _isLocked = true; }
  virtual void UnlockCamera() { _isLocked = false; }
  bool IsLocked() const { return _isLocked; }

 private:
  bool _isLocked = false;
};

}  // namespace tilvane::meta
