/*
 * Runs one scope from its installers to its disposal. Start fills one list per lifecycle
 * interface, in the order of the container's roots; the tick methods and Dispose then walk these
 * lists, Dispose from the back. Errors during Start reach the caller, while an exception in a tick
 * or a Dispose is logged so that the remaining objects still get their call.
 */
#include "platform/di/Context.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/di/TypeName.h"

namespace tilvane::di {

namespace {

template <class TEntry, class TCall>
void RunEach(std::vector<TEntry>& entries, const char* what, TCall call) {
  for (auto& entry : entries) {
    try {
      call(*entry.object);
    } catch (const std::exception& e) {
      core::Log::Error(std::string("[DI]: ") + what + " of " + TypeName(*entry.type) + " failed: " + e.what());
    } catch (...) {
      core::Log::Error(std::string("[DI]: ") + what + " of " + TypeName(*entry.type) + " failed");
    }
  }
}

}  // namespace

Context::Context(Context* parent) : _parent(parent), _container(parent ? &parent->_container : nullptr) {}

// Runs before the members go, so the container's objects are still alive while they are disposed.
Context::~Context() { Dispose(); }

void Context::Start() {
  if (_started) throw std::logic_error("[DI]: a context starts once");
  // Set before the installers run, so a Start that throws cannot be tried again.
  _started = true;
  for (auto& install : _installers) install(_container);
  _installers.clear();
  _container.FlushBindings();
  _container.CloseBindings();

  // Everything first, so that Initialize may use any other lifecycle object.
  for (const auto& root : _container.Roots()) {
    // A NonLazy root without a lifecycle has empty casts: Get makes its object, which then joins
    // no list.
    void* object = root.provider->Get();
    const auto& casts = root.lifecycle;
    if (casts.initializable) _initializables.push_back({casts.initializable(object), root.concrete});
    if (casts.tickable) _tickables.push_back({casts.tickable(object), root.concrete});
    if (casts.lateTickable) _lateTickables.push_back({casts.lateTickable(object), root.concrete});
    if (casts.fixedTickable) _fixedTickables.push_back({casts.fixedTickable(object), root.concrete});
    if (casts.disposable) _disposables.push_back({casts.disposable(object), root.concrete});
  }
  // An Initialize that throws ends the loop, but a later Dispose still covers the whole list
  // filled above.
  for (auto& entry : _initializables) entry.object->Initialize();
}

std::vector<std::string> Context::InitializationOrder() const {
  std::vector<std::string> names;
  names.reserve(_initializables.size());
  for (const auto& entry : _initializables) names.push_back(TypeName(*entry.type));
  return names;
}

void Context::Tick() {
  if (_disposed) return;
  RunEach(_tickables, "Tick", [](ITickable& object) { object.Tick(); });
}

void Context::LateTick() {
  if (_disposed) return;
  RunEach(_lateTickables, "LateTick", [](ILateTickable& object) { object.LateTick(); });
}

void Context::FixedTick() {
  if (_disposed) return;
  RunEach(_fixedTickables, "FixedTick", [](IFixedTickable& object) { object.FixedTick(); });
}

void Context::Dispose() {
  if (_disposed) return;
  // Set first, so an object whose Dispose leads back here returns at once instead of starting a
  // second pass.
  _disposed = true;
  for (auto it = _disposables.rbegin(); it != _disposables.rend(); ++it) {
    try {
      it->object->Dispose();
    } catch (const std::exception& e) {
      core::Log::Error("[DI]: Dispose of " + TypeName(*it->type) + " failed: " + e.what());
    } catch (...) {
      core::Log::Error("[DI]: Dispose of " + TypeName(*it->type) + " failed");
    }
  }
}

}  // namespace tilvane::di
