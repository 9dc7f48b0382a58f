// Where a binding's objects come from. This is also the extension point for sources the container itself
// does not know (the engine-backed ones in EngineBindings.h): such a source is a Provider handed to
// BindingBuilder::FromProvider.
#pragma once
#include <vector>

namespace tilvane::di {

class Provider {
 public:
  virtual ~Provider() = default;
  // The object for one injection, as a pointer to the concrete class the binding named. A single returns
  // the same object every time; a per-injection provider a new one. Throws when the object cannot be made.
  virtual void* Get() = 0;

  // A provider of several objects (every matching component among a context's objects) gives all of them
  // to a list request; a request for one object receives the first.
  virtual bool HasMany() const { return false; }
  virtual void GetAll(std::vector<void*>& objects) { objects.push_back(Get()); }
};

}  // namespace tilvane::di
