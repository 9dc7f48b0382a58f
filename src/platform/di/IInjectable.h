// Scene components the container did not make but injects all the same (the other components of a view
// made from a template): the engine keeps components by their base class, so such a class names its
// Inject member through this interface.
#pragma once

namespace tilvane::di {

class Injector;

class IInjectable {
 public:
  virtual ~IInjectable() = default;
  virtual void Inject(Injector& in) = 0;
};

}  // namespace tilvane::di
