#include "platform/engine/Component.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tilvane::engine {

std::uint32_t detail::NextComponentTypeIndex() {
  static std::atomic<std::uint32_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (_gameObject && Engine::HasCurrent()) Engine::Current().RefreshLiveness(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->ActiveInHierarchy(); }

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Drop the namespaces: logs and the driver show the class name.
  if (auto pos = name.rfind("::"); pos != std::string::npos && name.find('<') == std::string::npos) name = name.substr(pos + 2);
  return name;
}

}  // namespace tilvane::engine
