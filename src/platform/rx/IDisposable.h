// Something that holds on to a resource or a subscription until it is disposed.
#pragma once

namespace tilvane::rx {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  // Releases what the object holds. Safe to call more than once.
  virtual void Dispose() = 0;
};

}  // namespace tilvane::rx
