// Type-erased entry points into a container, for the templates that sit below DiContainer.h (the injector,
// the lazy handle, factories and pools). Game code uses DiContainer and Injector instead.
#pragma once
#include <memory>
#include <typeinfo>

#include "platform/di/BindingId.h"

namespace tilvane::di {

class DiContainer;

namespace detail {

// An object the container keeps alive until it ends (objects a factory made for it).
class OwnedObject {
 public:
  virtual ~OwnedObject() = default;
};

template <class T>
class OwnedHolder final : public OwnedObject {
 public:
  explicit OwnedHolder(std::unique_ptr<T> object) : _object(std::move(object)) {}

 private:
  std::unique_ptr<T> _object;
};

// The contract object for `type`, or nullptr when `optional` and nothing matches. `consumer` is the class
// being injected (nullptr for a direct request); it decides which one-consumer bindings are visible.
void* Resolve(DiContainer& container, const std::type_info& type, IdView id, const std::type_info* consumer,
              bool optional);

// Calls push(list, object) for every matching binding, ancestors' bindings first, each in binding order.
void ResolveList(DiContainer& container, const std::type_info& type, IdView id, const std::type_info* consumer,
                 void (*push)(void* list, void* object), void* list);

void Adopt(DiContainer& container, std::unique_ptr<OwnedObject> object);

}  // namespace detail
}  // namespace tilvane::di
