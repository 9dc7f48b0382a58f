// Base of everything that lives in the scene graph, and the weak handle that tells whether it still does.
#pragma once
#include <cstdint>
#include <memory>

namespace tilvane::engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t InstanceId() const { return _instanceId; }
  // True from the end-of-frame removal on (the object is then gone) and from the call to Destroy on
  // for `IsDestroying`.
  bool IsDestroying() const { return _destroying; }

 protected:
  friend class Engine;
  template <class T>
  friend class Ref;
  // Made when the first handle is: most objects never get one, and then cost no allocation of their own.
  std::weak_ptr<const void> Token() const {
    if (!_life) _life = std::make_shared<const int>(0);
    return _life;
  }
  void MarkDestroying() { _destroying = true; }

 private:
  friend class GameObject;
  mutable std::shared_ptr<const int> _life;  // ends with the object, so its handles report dead
  std::uint64_t _instanceId;
  bool _destroying = false;
  // Objects are GameObjects or Components; the engine tells which without a cast.
  bool _isGameObject = false;
};

// A non-owning handle that reports whether its object is still alive.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : _ptr(object) {  // NOLINT: handles are made from plain pointers everywhere
    if (object) _token = static_cast<const Object*>(object)->Token();
  }
  Ref(T& object) : Ref(&object) {}  // NOLINT

  bool IsAlive() const { return _ptr && !_token.expired(); }
  T* Get() const { return IsAlive() ? _ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return IsAlive(); }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  void Reset() { *this = Ref(); }

 private:
  T* _ptr = nullptr;
  std::weak_ptr<const void> _token;
};

}  // namespace tilvane::engine
