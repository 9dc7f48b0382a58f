#include "platform/di/DiContainer.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <string>

#include "platform/di/NewProvider.h"
#include "platform/di/TypeName.h"

namespace tilvane::di {

namespace detail {

void* Resolve(DiContainer& container, const std::type_info& type, IdView id, const std::type_info* consumer,
              bool optional) {
  return container.ResolveRaw(type, id, consumer, optional);
}

void ResolveList(DiContainer& container, const std::type_info& type, IdView id, const std::type_info* consumer,
                 void (*push)(void* list, void* object), void* list) {
  container.ResolveListRaw(type, id, consumer, push, list);
}

void Adopt(DiContainer& container, std::unique_ptr<OwnedObject> object) { container.Adopt(std::move(object)); }

}  // namespace detail

namespace {

std::string Describe(const std::type_info& type, IdView id, const std::type_info* consumer) {
  std::string text = TypeName(type);
  if (!id.IsNone()) text += " with id " + id.Describe();
  if (consumer != nullptr) text += " (needed by " + TypeName(*consumer) + ")";
  return text;
}

bool Visible(const detail::BindStatement& statement, const std::type_info* consumer) {
  if (statement.consumers.empty()) return true;
  if (consumer == nullptr) return false;
  return std::find(statement.consumers.begin(), statement.consumers.end(), std::type_index(*consumer)) !=
         statement.consumers.end();
}

}  // namespace

DiContainer::DiContainer(DiContainer* parent) : _parent(parent) {
  if (_parent != nullptr) ++_parent->_children;
}

DiContainer::~DiContainer() {
  assert(_children == 0 && "a child context must end before its parent");
  // Consumers first, then the bindings in reverse binding order.
  while (!_owned.empty()) _owned.pop_back();
  while (!_providers.empty()) _providers.pop_back();
  while (!_installers.empty()) _installers.pop_back();
  if (_parent != nullptr) --_parent->_children;
}

detail::BindStatement& DiContainer::NewStatement() {
  if (_closed) {
    throw std::logic_error("[DI]: this context has started; its bindings are closed (bind in an installer)");
  }
  _statements.push_back(std::make_unique<detail::BindStatement>());
  return *_statements.back();
}

void DiContainer::FlushBindings() {
  // A statement whose builder is still being chained (its argument may resolve things) waits.
  while (_compiled < _statements.size() && !_statements[_compiled]->open) {
    Compile(*_statements[_compiled++]);
  }
}

void DiContainer::Compile(detail::BindStatement& statement) {
  std::unique_ptr<Provider> made;
  if (statement.recipe != nullptr) {
    made = std::make_unique<detail::NewProvider>(*this, statement.scope, *statement.recipe, statement.prepare,
                                                 statement.ready);
  } else if (statement.instance != nullptr) {
    made = std::make_unique<detail::InstanceProvider>(statement.instance);
  } else if (statement.makeProvider) {
    made = statement.makeProvider(*this);
  }
  if (!made) {
    throw std::logic_error("[DI]: the binding of " + TypeName(*statement.declared) +
                           " names no class to make: add To<...>(), FromInstance(...) or a provider");
  }
  _providers.push_back(std::move(made));
  Provider* provider = _providers.back().get();
  for (const auto& contract : statement.contracts) {
    auto [slot, added] = _bindings.try_emplace(contract.type);
    slot->second.push_back(Binding{provider, contract.cast, &statement});
    // A type remembered as unbound may be this one (under another type_info object): forget the misses.
    if (added && _lookupMisses != 0) {
      _lookups.clear();
      _lookupMisses = 0;
    }
  }
  const bool lifecycle =
      statement.registerLifecycle && statement.scope == detail::Scope::Single && statement.lifecycle.Any();
  if (lifecycle || statement.nonLazy) {
    _roots.push_back(Root{provider, statement.concrete, lifecycle ? statement.lifecycle : detail::LifecycleCasts{}});
  }
}

std::vector<std::string> DiContainer::ValidateBindings() {
  FlushBindings();
  std::vector<std::string> errors;
  // By index: making an object may compile statements that were still open.
  for (std::size_t i = 0; i < _providers.size(); ++i) {
    Provider* provider = _providers[i].get();
    const detail::BindStatement* statement = nullptr;
    for (const auto& [type, bindings] : _bindings) {
      for (const Binding& binding : bindings)
        if (binding.provider == provider) statement = binding.statement;
      if (statement != nullptr) break;
    }
    auto name = [statement] {
      std::string what = statement != nullptr && statement->declared != nullptr ? TypeName(*statement->declared) : "?";
      if (statement != nullptr && statement->concrete != nullptr && statement->concrete != statement->declared)
        what += " (" + TypeName(*statement->concrete) + ")";
      return what;
    };
    void* object = nullptr;
    try {
      if (provider->HasMany()) {
        std::vector<void*> objects;
        provider->GetAll(objects);
      } else {
        object = provider->Get();
      }
    } catch (const std::exception& e) {
      errors.push_back("the binding of " + name() + ": " + e.what());
      continue;
    }
    // A factory is made without anything it makes; what it would make is checked on its own.
    if (object == nullptr || statement == nullptr || statement->checkProduct == nullptr) continue;
    try {
      statement->checkProduct(object);
    } catch (const std::exception& e) {
      errors.push_back("the binding of " + name() + ", what it makes: " + e.what());
    }
  }
  return errors;
}

const std::vector<DiContainer::Root>& DiContainer::Roots() {
  FlushBindings();
  return _roots;
}

std::vector<DiContainer::Binding>* DiContainer::LocalBindings(const std::type_info& type) {
  if (auto cached = _lookups.find(&type); cached != _lookups.end()) return cached->second;
  auto it = _bindings.find(std::type_index(type));
  std::vector<Binding>* found = it == _bindings.end() ? nullptr : &it->second;  // nodes stay where they are
  _lookups.emplace(&type, found);
  if (found == nullptr) ++_lookupMisses;
  return found;
}

const DiContainer::Binding* DiContainer::FindLocal(const std::type_info& type, IdView id,
                                                   const std::type_info* consumer) {
  const std::vector<Binding>* bindings = LocalBindings(type);
  if (bindings == nullptr) return nullptr;
  // A binding for this very consumer wins over a general one.
  const Binding* general = nullptr;
  const Binding* specific = nullptr;
  int generalCount = 0;
  int specificCount = 0;
  for (const Binding& binding : *bindings) {
    const auto& statement = *binding.statement;
    if (!statement.id.Matches(id) || !Visible(statement, consumer)) continue;
    if (statement.consumers.empty()) {
      if (generalCount++ == 0) general = &binding;
    } else {
      if (specificCount++ == 0) specific = &binding;
    }
  }
  const int count = specificCount > 0 ? specificCount : generalCount;
  if (count > 1) {
    throw std::runtime_error("[DI]: " + std::to_string(count) + " bindings match " + Describe(type, id, consumer) +
                             "; ask for a list or tell them apart with ids");
  }
  return specificCount > 0 ? specific : general;
}

void* DiContainer::ResolveRaw(const std::type_info& type, IdView id, const std::type_info* consumer,
                              bool optional) {
  for (DiContainer* container = this; container != nullptr; container = container->_parent) {
    container->FlushBindings();
    if (const Binding* found = container->FindLocal(type, id, consumer)) {
      const Binding binding = *found;  // making the object may add bindings and move the table
      return binding.cast(binding.provider->Get());
    }
  }
  if (optional) return nullptr;
  std::string message = "[DI]: no binding for " + Describe(type, id, consumer);
  for (DiContainer* container = this; container != nullptr; container = container->_parent) {
    if (container->_bindings.count(std::type_index(type)) != 0) {
      message += "; " + TypeName(type) + " is bound, but with another id or for other consumers";
      break;
    }
  }
  throw std::runtime_error(message);
}

void DiContainer::ResolveListRaw(const std::type_info& type, IdView id, const std::type_info* consumer,
                                 void (*push)(void* list, void* object), void* list) {
  if (_parent != nullptr) _parent->ResolveListRaw(type, id, consumer, push, list);
  FlushBindings();
  CollectLocal(type, id, consumer, push, list);
}

void DiContainer::CollectLocal(const std::type_info& type, IdView id, const std::type_info* consumer,
                               void (*push)(void* list, void* object), void* list) {
  std::vector<Binding>* found = LocalBindings(type);
  if (found == nullptr) return;
  std::vector<Binding>& bindings = *found;  // by index: making objects may append to it
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const Binding binding = bindings[i];
    if (!binding.statement->id.Matches(id) || !Visible(*binding.statement, consumer)) continue;
    if (binding.provider->HasMany()) {
      std::vector<void*> objects;
      binding.provider->GetAll(objects);
      for (void* object : objects) push(list, binding.cast(object));
    } else {
      push(list, binding.cast(binding.provider->Get()));
    }
  }
}

SignalBus& DiContainer::LocalSignalBus(const std::type_info& signal) {
  FlushBindings();
  const Binding* found = FindLocal(typeid(SignalBus), {}, nullptr);
  if (found == nullptr) {
    throw std::logic_error("[DI]: DeclareSignal<" + TypeName(signal) +
                           "> needs a SignalBus bound in the same context: Container.Bind<SignalBus>().AsSingle()");
  }
  const Binding binding = *found;
  return *static_cast<SignalBus*>(binding.cast(binding.provider->Get()));
}

}  // namespace tilvane::di
