// A scope of the game: the application, a scene, a view or a panel. It owns a container (whose parent is
// the enclosing context's), runs its installers in order, and drives its lifecycle objects:
//
//   di::Context project;
//   project.AddInstaller<PrefabsInstaller>(prefabs);
//   project.AddInstaller<ProjectInstaller>();
//   project.Start();              // install, make the lifecycle objects, Initialize them in binding order
//   ... project.Tick(); project.LateTick(); project.FixedTick(); ...  // every frame, in binding order
//   project.Dispose();            // reverse binding order; also done when the context ends
//
// A child context must end before its parent.
#pragma once
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {

class Context {
 public:
  explicit Context(Context* parent = nullptr);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  DiContainer& Container() { return _container; }
  Context* Parent() const { return _parent; }

  // Queues an installer made as TInstaller(container, args...); Start runs them in the order added.
  template <class TInstaller, class... TArgs>
  void AddInstaller(TArgs&&... args) {
    _installers.push_back([... args = std::forward<TArgs>(args)](DiContainer& container) mutable {
      container.Install<TInstaller>(std::move(args)...);
    });
  }

  // Runs the installers, makes every lifecycle object and NonLazy binding in binding order, then calls
  // Initialize in binding order. An error here (a missing binding, a failing Initialize) propagates: the
  // context is not built.
  void Start();

  // A Tick that throws is logged and skipped; the others still run.
  void Tick();
  void LateTick();
  void FixedTick();

  // Disposes in reverse binding order, once. Objects stay alive until the context ends.
  void Dispose();

  // The lifecycle objects' classes in the order Start initialised them, for checks and logs.
  std::vector<std::string> InitializationOrder() const;

  bool IsStarted() const { return _started; }
  bool IsDisposed() const { return _disposed; }

 private:
  template <class T>
  struct Entry {
    T* object;
    const std::type_info* type;
  };

  Context* _parent;
  DiContainer _container;
  std::vector<std::function<void(DiContainer&)>> _installers;
  std::vector<Entry<IInitializable>> _initializables;
  std::vector<Entry<ITickable>> _tickables;
  std::vector<Entry<ILateTickable>> _lateTickables;
  std::vector<Entry<IFixedTickable>> _fixedTickables;
  std::vector<Entry<IDisposable>> _disposables;
  bool _started = false;
  bool _disposed = false;
};

}  // namespace tilvane::di
