// The base of every board system: access to the per-level and per-frame records.
#pragma once
#include "board/model/core/FrameDataContainer.h"
#include "board/model/core/SessionDataContainer.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class System {
 public:
  virtual ~System() = default;

  void Inject(di::Injector& in) { in(_frameDataContainer)(_sessionDataContainer); }

 protected:
  // Systems look their records up once, in Initialize, and keep them.
  template <class T>
  T& GetFrameData() {
    return _frameDataContainer->GetData<T>();
  }
  template <class T>
  T& GetSessionData() {
    return _sessionDataContainer->GetData<T>();
  }

  FrameDataContainer* _frameDataContainer = nullptr;
  SessionDataContainer* _sessionDataContainer = nullptr;
};

}  // namespace tilvane::board
