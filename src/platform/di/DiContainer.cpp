/*
 * Turns recorded bind statements into providers and bindings, and answers lookups from them.
 * FlushBindings compiles the finished statements before a lookup; TypeOf then maps the requested
 * type to its chain of bindings, where id and consumer decide which ones match. A single request
 * climbs to the parent when nothing matches here, while a list request gathers from the outermost
 * ancestor down. Providers may call back into the container while they make an object, so code
 * that calls Get or GetAll keeps no reference into a table that can grow.
 */
#include "platform/di/DiContainer.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <memory>
#include <new>
#include <cstdint>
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

// A request for A with the text id "GuestAccount" from class B reads: A with id "GuestAccount"
// (needed by B).
std::string Describe(const std::type_info& type, IdView id, const std::type_info* consumer) {
  std::string text = TypeName(type);
  if (!id.IsNone()) text += " with id " + id.Describe();
  if (consumer != nullptr) text += " (needed by " + TypeName(*consumer) + ")";
  return text;
}

bool Visible(const detail::BindStatement& statement, const std::type_info* consumer) {
  if (statement.consumers.empty()) return true;
  // A direct Resolve passes no consumer, so it does not see a binding restricted with
  // WhenInjectedInto.
  if (consumer == nullptr) return false;
  return std::find(statement.consumers.begin(), statement.consumers.end(), std::type_index(*consumer)) !=
         statement.consumers.end();
}

}  // namespace

// Raw storage for 32 NewProviders. Allocating a block constructs none of them, so the container
// constructs and destroys each in place. A block stays where it was allocated when the list of
// blocks grows, which keeps the Provider pointers held by bindings and roots good.
struct DiContainer::ProviderBlock {
  static constexpr std::size_t kCount = 32;
  alignas(detail::NewProvider) std::byte places[kCount][sizeof(detail::NewProvider)];
};

DiContainer::DiContainer(DiContainer* parent) : _parent(parent) {
  // Lowered again as the last step of the child's destructor, so the parent's count is zero once
  // its children have ended.
  if (_parent != nullptr) ++_parent->_children;
}

DiContainer::~DiContainer() {
  assert(_children == 0 && "a child context must end before its parent");
  // Consumers first, then the bindings in reverse binding order.
  while (!_owned.empty()) _owned.pop_back();
  while (!_providers.empty()) {
    const OwnedProvider last = _providers.back();
    _providers.pop_back();
    if (last.inBlock) {
      // The memory belongs to a ProviderBlock, which is freed with the members after this body.
      // Only the destructor may run here; delete is for the providers allocated one by one.
      std::destroy_at(last.provider);
    } else {
      delete last.provider;
    }
  }
  while (!_installers.empty()) _installers.pop_back();
  if (_parent != nullptr) --_parent->_children;
}

detail::BindStatement& DiContainer::NewStatement() {
  if (_closed) {
    throw std::logic_error("[DI]: this context has started; its bindings are closed (bind in an installer)");
  }
  // Statements 0 to 31 fill the first block; number 32 gives 32 % 32 == 0 and opens the second.
  // Earlier blocks stay in place.
  if (_statementCount % kStatementsPerBlock == 0) {
    _statementBlocks.push_back(std::make_unique<detail::BindStatement[]>(kStatementsPerBlock));
  }
  return Statement(_statementCount++);
}

// Stops at the first open statement to keep binding order: with 0 finished, 1 open and 2 finished,
// only 0 is compiled, and 2 waits for 1.
void DiContainer::FlushBindings() {
  // A statement whose builder is still being chained (its argument may resolve things) waits.
  while (_compiled < _statementCount && !Statement(_compiled).open) {
    // The index moves on before Compile runs, so a nested flush goes on with the next statement,
    // and a statement whose Compile throws is not compiled again.
    Compile(Statement(_compiled++));
  }
}

void* DiContainer::NewProviderPlace() {
  if (_blockProviders % ProviderBlock::kCount == 0) _providerBlocks.push_back(std::make_unique<ProviderBlock>());
  return _providerBlocks.back()->places[_blockProviders % ProviderBlock::kCount];
}

void DiContainer::Compile(detail::BindStatement& statement) {
  // Room first, so that a provider once made is always recorded.
  if (_providers.size() == _providers.capacity()) {
    _providers.reserve(std::max<std::size_t>(64, 2 * _providers.capacity()));
    // Follows the capacity of _providers (64, then 128 and so on), since the two lists are filled
    // in step and share indexes.
    _providerStatements.reserve(_providers.capacity());
  }
  Provider* provider = nullptr;
  // The sources are tried in a fixed order: a recipe, then a ready instance, then makeProvider.
  // The first one set wins, and a statement with none of them, or whose makeProvider returns null,
  // throws.
  if (statement.recipe != nullptr) {
    // The statement is done with its hooks once its provider holds them.
    provider = new (NewProviderPlace()) detail::NewProvider(*this, statement.scope, *statement.recipe,
                                                            std::move(statement.prepare), std::move(statement.ready));
    // Counted only once the constructor has returned, so a constructor that throws uses up no
    // place.
    ++_blockProviders;
    _providers.push_back(OwnedProvider{provider, true});
  } else {
    std::unique_ptr<Provider> made;
    if (statement.instance != nullptr) {
      made = std::make_unique<detail::InstanceProvider>(statement.instance);
    } else if (statement.makeProvider) {
      made = statement.makeProvider(*this);
    }
    if (!made) {
      throw std::logic_error("[DI]: the binding of " + TypeName(*statement.declared) +
                             " names no class to make: add To<...>(), FromInstance(...) or a provider");
    }
    provider = made.release();
    _providers.push_back(OwnedProvider{provider, false});
  }
  _providerStatements.push_back(&statement);
  for (const auto& contract : statement.contracts) {
    std::uint32_t type = TypeOf(*contract.info);
    if (type == kNone) type = AddType(*contract.info);
    const auto index = static_cast<std::uint32_t>(_bindings.size());
    // Each contract gets a Binding of its own, but all contracts of the statement share one
    // provider; they differ in the cast.
    _bindings.push_back(Binding{provider, contract.cast, &statement, kNone});
    BoundType& bound = _types[type];
    if (bound.first == kNone) {
      bound.first = index;
    } else {
      // Appends at the tail without walking the chain. If a type has binding 4 and now gets 9,
      // _bindings[4].next becomes 9, first stays 4 and last becomes 9.
      _bindings[bound.last].next = index;
    }
    bound.last = index;
  }
  // Outside Single scope the casts are dropped even if the class has lifecycle interfaces. NonLazy
  // can still make such a binding a root, with empty casts.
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
    Provider* provider = _providers[i].provider;
    const detail::BindStatement* statement = _providerStatements[i];
    auto name = [statement] {
      std::string what = statement != nullptr && statement->declared != nullptr ? TypeName(*statement->declared) : "?";
      if (statement != nullptr && statement->concrete != nullptr && statement->concrete != statement->declared)
        what += " (" + TypeName(*statement->concrete) + ")";
      return what;
    };
    // Stays null for a provider of many objects, so the product check below is skipped for it.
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

namespace {

std::size_t PointerHash(const std::type_info* type) {
  // The shift drops the low address bits, which alignment tends to leave equal: 0x1000 and 0x1008
  // become 0x200 and 0x201. The product wraps, as unsigned arithmetic may.
  return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) >> 3) * 0x9E3779B97F4A7C15ull);
}

// The slot of this type_info object in a table of pointer slots, or nullptr.
template <class TSlot>
TSlot* FindPointerSlot(std::vector<TSlot>& slots, const std::type_info* type) {
  if (slots.empty()) return nullptr;
  const std::size_t mask = slots.size() - 1;
  // Linear probing. The mask works as a modulo because sizes are powers of two: with 64 slots, the
  // step after 63 is (63 + 1) & 63 == 0. The walk ends because the tables are kept at most half
  // full. A miss means only that this type_info object is new here, not that its type is unbound.
  for (std::size_t i = PointerHash(type) & mask; slots[i].info != nullptr; i = (i + 1) & mask) {
    if (slots[i].info == type) return &slots[i];
  }
  return nullptr;
}

// The hash of a type's name (its hash_code), worked out once per type_info object and thread. A container starts
// with empty tables and looks up hundreds of types; with the hashes kept here it reads neither those type_info
// objects nor their names, which lie scattered over the program's memory.
std::size_t NameHash(const std::type_info& type) {
  struct Known {
    const std::type_info* info;
    std::size_t hash;
  };
  thread_local std::vector<Known> known(1024, Known{nullptr, 0});
  thread_local std::size_t count = 0;
  std::size_t mask = known.size() - 1;
  std::size_t i = PointerHash(&type) & mask;
  for (; known[i].info != nullptr; i = (i + 1) & mask) {
    if (known[i].info == &type) return known[i].hash;
  }
  // Keeps the table at most half full: with 1024 slots, the 513th type doubles it to 2048.
  if ((count + 1) * 2 > known.size()) {
    std::vector<Known> grown(known.size() * 2, Known{nullptr, 0});
    mask = grown.size() - 1;
    for (const Known& entry : known) {
      if (entry.info == nullptr) continue;
      std::size_t at = PointerHash(entry.info) & mask;
      while (grown[at].info != nullptr) at = (at + 1) & mask;
      grown[at] = entry;
    }
    known = std::move(grown);
    // The free slot found earlier was a place in the old table, so it is looked for again.
    for (i = PointerHash(&type) & mask; known[i].info != nullptr;) i = (i + 1) & mask;
  }
  known[i] = Known{&type, type.hash_code()};
  ++count;
  return known[i].hash;
}

}  // namespace

std::uint32_t DiContainer::TypeByName(const std::type_info& type, std::size_t nameHash) const {
  if (_nameSlots.empty()) return kNone;
  const std::size_t mask = _nameSlots.size() - 1;
  for (std::size_t i = nameHash & mask;; i = (i + 1) & mask) {
    const NameSlot& slot = _nameSlots[i];
    if (slot.type == kNone) return kNone;
    // Different types can share a hash, so the types themselves decide. Comparing addresses first
    // spares the full comparison when it is the same type_info object.
    if (slot.hash == nameHash && (_types[slot.type].info == &type || *_types[slot.type].info == type)) return slot.type;
  }
}

std::uint32_t DiContainer::TypeOf(const std::type_info& type) {
  if (PointerSlot* slot = FindPointerSlot(_pointerSlots, &type)) {
    // A hit stays valid because types are never removed. A miss is trusted while the number of
    // types is unchanged: one noted at 10 types is looked up by name again once there are 11.
    if (slot->type == kNone && slot->typesSeen != _types.size()) {
      slot->type = TypeByName(type, slot->nameHash);
      slot->typesSeen = static_cast<std::uint32_t>(_types.size());
    }
    return slot->type;
  }
  // Must come before the slot is chosen, because growing moves the entries to new positions.
  if ((_pointerCount + 1) * 2 > _pointerSlots.size()) GrowPointerSlots();
  const std::size_t nameHash = NameHash(type);
  const std::uint32_t found = TypeByName(type, nameHash);
  const std::size_t mask = _pointerSlots.size() - 1;
  std::size_t i = PointerHash(&type) & mask;
  while (_pointerSlots[i].info != nullptr) i = (i + 1) & mask;
  _pointerSlots[i] = PointerSlot{&type, nameHash, found, static_cast<std::uint32_t>(_types.size())};
  ++_pointerCount;
  return found;
}

std::uint32_t DiContainer::AddType(const std::type_info& type) {
  // The lookup that missed has just hashed the name: its slot keeps the hash.
  PointerSlot* slot = FindPointerSlot(_pointerSlots, &type);
  const std::size_t nameHash = slot != nullptr ? slot->nameHash : NameHash(type);
  const auto index = static_cast<std::uint32_t>(_types.size());
  _types.push_back(BoundType{&type, nameHash, kNone, kNone});
  if (slot != nullptr) {
    // Turns the remembered miss into a hit. Another type_info object of the same type may also
    // have noted a miss, but its typesSeen is now behind, so its next lookup finds this entry by
    // name.
    slot->type = index;
    slot->typesSeen = static_cast<std::uint32_t>(_types.size());
  }
  if (_types.size() * 2 > _nameSlots.size()) GrowNameSlots();
  const std::size_t mask = _nameSlots.size() - 1;
  std::size_t i = nameHash & mask;
  while (_nameSlots[i].type != kNone) i = (i + 1) & mask;
  _nameSlots[i] = NameSlot{nameHash, index};
  return index;
}

void DiContainer::GrowNameSlots() {
  // Sizes go 64, 128, 256 and so on, staying powers of two for the mask. The entries are rebuilt
  // from _types with the kept hashes, so no name is hashed again.
  std::vector<NameSlot> slots(std::max<std::size_t>(64, _nameSlots.size() * 2), NameSlot{0, kNone});
  const std::size_t mask = slots.size() - 1;
  for (std::uint32_t type = 0; type < _types.size(); ++type) {
    std::size_t i = _types[type].nameHash & mask;
    while (slots[i].type != kNone) i = (i + 1) & mask;
    slots[i] = NameSlot{_types[type].nameHash, type};
  }
  _nameSlots = std::move(slots);
}

void DiContainer::GrowPointerSlots() {
  std::vector<PointerSlot> slots(std::max<std::size_t>(64, _pointerSlots.size() * 2), PointerSlot{});
  const std::size_t mask = slots.size() - 1;
  for (const PointerSlot& slot : _pointerSlots) {
    if (slot.info == nullptr) continue;
    std::size_t i = PointerHash(slot.info) & mask;
    while (slots[i].info != nullptr) i = (i + 1) & mask;
    slots[i] = slot;
  }
  _pointerSlots = std::move(slots);
}

const DiContainer::Binding* DiContainer::FindLocal(const std::type_info& type, IdView id,
                                                   const std::type_info* consumer) {
  const std::uint32_t bound = TypeOf(type);
  if (bound == kNone) return nullptr;
  // A binding for this very consumer wins over a general one.
  const Binding* general = nullptr;
  const Binding* specific = nullptr;
  int generalCount = 0;
  int specificCount = 0;
  for (std::uint32_t i = _types[bound].first; i != kNone; i = _bindings[i].next) {
    const Binding& binding = _bindings[i];
    const auto& statement = *binding.statement;
    if (!statement.id.Matches(id) || !Visible(statement, consumer)) continue;
    if (statement.consumers.empty()) {
      if (generalCount++ == 0) general = &binding;
    } else {
      if (specificCount++ == 0) specific = &binding;
    }
  }
  // Only the winning group is counted: one specific binding beside three general ones resolves to
  // the specific one, while two specific ones throw. An optional request throws here too, as
  // optional covers only a missing binding.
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
      // The cast turns the provider's pointer into the contract's, which can be another address
      // under multiple inheritance. Callers convert straight from void* to the contract, so they
      // need exactly this pointer.
      return binding.cast(binding.provider->Get());
    }
  }
  if (optional) return nullptr;
  std::string message = "[DI]: no binding for " + Describe(type, id, consumer);
  for (DiContainer* container = this; container != nullptr; container = container->_parent) {
    if (container->TypeByName(type, NameHash(type)) != kNone) {
      message += "; " + TypeName(type) + " is bound, but with another id or for other consumers";
      break;
    }
  }
  throw std::runtime_error(message);
}

void DiContainer::ResolveListRaw(const std::type_info& type, IdView id, const std::type_info* consumer,
                                 void (*push)(void* list, void* object), void* list) {
  // Unlike a single request, a list is not shadowed: the ancestors' matches come first and this
  // container's own are added after them.
  if (_parent != nullptr) _parent->ResolveListRaw(type, id, consumer, push, list);
  FlushBindings();
  CollectLocal(type, id, consumer, push, list);
}

void DiContainer::CollectLocal(const std::type_info& type, IdView id, const std::type_info* consumer,
                               void (*push)(void* list, void* object), void* list) {
  const std::uint32_t found = TypeOf(type);
  if (found == kNone) return;
  // By index, reading the chain again after each: making objects may bind more of this type.
  for (std::uint32_t i = _types[found].first; i != kNone; i = _bindings[i].next) {
    const Binding binding = _bindings[i];
    if (!binding.statement->id.Matches(id) || !Visible(*binding.statement, consumer)) continue;
    // Such a provider adds as many entries as GetAll yields, possibly none.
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
  // Searches this container alone, without id or consumer, so a bus bound with an id or for
  // certain consumers is not found. The Get below makes the bus now if it does not exist yet, even
  // in the middle of installing.
  const Binding* found = FindLocal(typeid(SignalBus), {}, nullptr);
  if (found == nullptr) {
    throw std::logic_error("[DI]: DeclareSignal<" + TypeName(signal) +
                           "> needs a SignalBus bound in the same context: Container.Bind<SignalBus>().AsSingle()");
  }
  const Binding binding = *found;
  return *static_cast<SignalBus*>(binding.cast(binding.provider->Get()));
}

}  // namespace tilvane::di
