// A pool of reusable objects. A class declares its pool,
//
//   class PoolableItemSpawner {
//    public:
//     class Pool : public di::MemoryPool<PoolableItemSpawner, Item*> {};
//     void OnSpawned(Item* item, di::IMemoryPool<PoolableItemSpawner>* pool);  // or OnSpawned(Item*)
//     void OnDespawned();
//   };
//
// and an installer binds it with Container.BindMemoryPool<PoolableItemSpawner::Pool>().WithInitialSize(n).
// The pool is made when its context starts and holds n objects from then on; Spawn hands out an idle object
// (making a new one when none is idle) and Despawn takes it back. Items are made and injected by the
// container and owned by the pool.
#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/di/TypeName.h"

namespace tilvane::di {

namespace detail {

// Makes and owns a pool's objects.
template <class TValue>
class ItemMaker {
 public:
  virtual ~ItemMaker() = default;
  virtual TValue* Make() = 0;
};

struct PoolAccess;

}  // namespace detail

// What a pooled object sees of its pool: enough to return itself.
template <class TValue>
class IMemoryPool {
 public:
  virtual ~IMemoryPool() = default;
  virtual void Despawn(TValue* item) = 0;
};

template <class TValue, class... TArgs>
class MemoryPool : public IMemoryPool<TValue> {
 public:
  using Value = TValue;

  TValue* Spawn(TArgs... args) {
    TValue* item;
    if (_inactive.empty()) {
      item = MakeItem();
    } else {
      item = _inactive.back();
      _inactive.pop_back();
    }
    _active.insert(item);
    OnSpawned(*item);
    if constexpr (requires(TValue& value, TArgs&&... a, IMemoryPool<TValue>* pool) {
                    value.OnSpawned(std::forward<TArgs>(a)..., pool);
                  }) {
      item->OnSpawned(std::forward<TArgs>(args)..., static_cast<IMemoryPool<TValue>*>(this));
    } else if constexpr (requires(TValue& value, TArgs&&... a) { value.OnSpawned(std::forward<TArgs>(a)...); }) {
      item->OnSpawned(std::forward<TArgs>(args)...);
    } else {
      static_assert(sizeof...(TArgs) == 0, "a pooled class that is spawned with arguments needs OnSpawned(args...)");
    }
    return item;
  }

  // Takes back an object this pool handed out. Despawning it twice, or an object of another pool, is an
  // error: it would hand one object to two owners later.
  void Despawn(TValue* item) override {
    if (item == nullptr || _active.erase(item) == 0) {
      throw std::invalid_argument("[DI]: " + TypeName(typeid(*this)) +
                                  " was asked to despawn an object that is not active in it "
                                  "(despawned twice, or from another pool)");
    }
    try {
      if constexpr (requires(TValue& value) { value.OnDespawned(); }) item->OnDespawned();
      OnDespawned(*item);
    } catch (...) {
      _inactive.push_back(item);
      throw;
    }
    _inactive.push_back(item);
  }

  std::size_t NumActive() const { return _active.size(); }
  std::size_t NumInactive() const { return _inactive.size(); }
  std::size_t NumTotal() const { return _total; }

 protected:
  // Hooks for pools that manage their objects (views are shown and hidden here).
  virtual void OnCreated(TValue&) {}
  virtual void OnSpawned(TValue&) {}
  virtual void OnDespawned(TValue&) {}

 private:
  friend struct detail::PoolAccess;

  TValue* MakeItem() {
    if (!_maker) throw std::logic_error("[DI]: " + TypeName(typeid(*this)) + " was not made by Container.BindMemoryPool");
    TValue* item = _maker->Make();
    ++_total;
    OnCreated(*item);
    return item;
  }

  void Prefill(std::size_t count) {
    _inactive.reserve(count);
    while (_total < count) _inactive.push_back(MakeItem());
  }

  std::unique_ptr<detail::ItemMaker<TValue>> _maker;
  std::vector<TValue*> _inactive;
  std::unordered_set<TValue*> _active;
  std::size_t _total = 0;
};

namespace detail {

struct PoolAccess {
  template <class TPool>
  static void SetMaker(TPool& pool, std::unique_ptr<ItemMaker<typename TPool::Value>> maker) {
    pool._maker = std::move(maker);
  }
  template <class TPool>
  static void Prefill(TPool& pool, std::size_t count) {
    pool.Prefill(count);
  }
};

}  // namespace detail
}  // namespace tilvane::di
