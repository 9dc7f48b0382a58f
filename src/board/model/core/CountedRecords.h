// A frame record's list and map that count every change made to them on a counter the record owns, so that a
// system that found the record empty can sleep until it is written again (GameplaySystem::SleepUntilChanged).
// They read as a vector and an insertion-ordered map do; they can only be changed through the calls below, each
// of which moves the count on. The record's own clearing at the end of a step empties them without counting:
// an emptier record never gives a sleeping system work.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "board/model/data/InsertionOrderedMap.h"

namespace tilvane::board {

template <class T>
class CountedList {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  explicit CountedList(std::uint64_t& writes) : _writes(&writes) {}
  CountedList(const CountedList&) = delete;
  CountedList& operator=(const CountedList&) = delete;

  CountedList& operator=(std::initializer_list<T> values) {
    ++*_writes;
    _items.assign(values);
    return *this;
  }
  void push_back(const T& value) {
    ++*_writes;
    _items.push_back(value);
  }
  void push_back(T&& value) {
    ++*_writes;
    _items.push_back(std::move(value));
  }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    ++*_writes;
    return _items.emplace_back(std::forward<Args>(args)...);
  }
  const_iterator erase(const_iterator at) {
    ++*_writes;
    return _items.erase(at);
  }
  void clear() {
    ++*_writes;
    _items.clear();
  }
  void reserve(std::size_t capacity) { _items.reserve(capacity); }

  bool empty() const { return _items.empty(); }
  std::size_t size() const { return _items.size(); }
  const_iterator begin() const { return _items.begin(); }
  const_iterator end() const { return _items.end(); }
  const T& operator[](std::size_t i) const { return _items[i]; }
  const T& front() const { return _items.front(); }
  const T& back() const { return _items.back(); }
  const std::vector<T>& Items() const { return _items; }
  operator const std::vector<T>&() const { return _items; }  // NOLINT: reads as the vector it holds

  // For the record: the end-of-step clearing, and the counter its lists count on.
  void Forget() { _items.clear(); }
  void CountOn(std::uint64_t& writes) { _writes = &writes; }

 private:
  std::vector<T> _items;
  std::uint64_t* _writes;
};

template <class K, class V>
class CountedMap {
 public:
  using const_iterator = typename InsertionOrderedMap<K, V>::const_iterator;

  explicit CountedMap(std::uint64_t& writes) : _writes(&writes) {}
  CountedMap(const CountedMap&) = delete;
  CountedMap& operator=(const CountedMap&) = delete;

  // The entry of the key, added at the end of the order when missing; counted as a write either way, since the
  // caller may change the value.
  V& operator[](const K& key) {
    ++*_writes;
    return _entries[key];
  }
  void clear() {
    ++*_writes;
    _entries.clear();
  }
  void reserve(std::size_t capacity) { _entries.reserve(capacity); }

  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  const_iterator find(const K& key) const { return _entries.find(key); }
  bool contains(const K& key) const { return _entries.contains(key); }
  std::size_t count(const K& key) const { return _entries.count(key); }
  const V& at(const K& key) const { return _entries.at(key); }

  void Forget() { _entries.clear(); }

 private:
  InsertionOrderedMap<K, V> _entries;
  std::uint64_t* _writes;
};

}  // namespace tilvane::board
