// The options every kind of binding shares: an id, one-consumer visibility and eager making. The builder
// is a temporary of one statement; the statement takes effect when the builder ends.
#pragma once
#include <typeindex>
#include <typeinfo>

#include "platform/di/BindStatement.h"
#include "platform/di/BindingId.h"

namespace tilvane::di {

template <class TBuilder>
class BindingOptions {
 public:
  explicit BindingOptions(detail::BindStatement& statement) : _statement(statement) {}
  BindingOptions(const BindingOptions&) = delete;
  BindingOptions& operator=(const BindingOptions&) = delete;
  ~BindingOptions() { _statement.open = false; }

  // Only a request with this id receives the binding, and a request with this id receives nothing else.
  TBuilder& WithId(IdView id) {
    _statement.id = BindingId(id);
    return Self();
  }

  // The binding is visible only to injections into these classes (exactly these, not classes derived
  // from them).
  template <class... TConsumers>
  TBuilder& WhenInjectedInto() {
    (_statement.consumers.emplace_back(typeid(TConsumers)), ...);
    return Self();
  }

  // Made when the context starts instead of on first request.
  TBuilder& NonLazy() {
    _statement.nonLazy = true;
    return Self();
  }

 protected:
  TBuilder& Self() { return static_cast<TBuilder&>(*this); }
  detail::BindStatement& _statement;
};

}  // namespace tilvane::di
