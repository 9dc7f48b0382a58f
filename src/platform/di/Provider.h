// Where a binding's objects come from. This is also the extension point for sources the container itself
// does not know (components found in the scene, new components on new objects): such a source is a Provider
// handed to BindingBuilder::FromProvider.
#pragma once

namespace tilvane::di {

class Provider {
 public:
  virtual ~Provider() = default;
  // The object for one injection, as a pointer to the concrete class the binding named. A single returns
  // the same object every time; a per-injection provider a new one. Throws when the object cannot be made.
  virtual void* Get() = 0;
};

}  // namespace tilvane::di
