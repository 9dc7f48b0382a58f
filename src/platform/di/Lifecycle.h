// The lifecycle interfaces the container drives. A class bound with BindInterfacesAndSelfTo or
// BindInterfacesTo that implements any of them is made when its context starts and then initialised, ticked
// and disposed in binding order (disposal in reverse).
#pragma once

namespace tilvane::di {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

class IFixedTickable {
 public:
  virtual ~IFixedTickable() = default;
  virtual void FixedTick() = 0;
};

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace tilvane::di
