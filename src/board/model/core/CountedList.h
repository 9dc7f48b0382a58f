// A list and an insertion-ordered map of a record that count their writes: readers walk it as a vector, and every change of its contents
// (an element added, removed or replaced, the list emptied when it held something) moves the record's write
// count on, so that a reader can tell "nothing written since I last looked" with one comparison.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "board/model/core/RecordWrites.h"
#include "board/model/data/InsertionOrderedMap.h"

namespace tilvane::board {

template <class T>
class CountedList {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using const_iterator = typename std::vector<T>::const_iterator;
  using iterator = const_iterator;
  using const_reverse_iterator = typename std::vector<T>::const_reverse_iterator;

  // The list numbered `list` of the record that counts `writes`.
  CountedList(RecordWrites& writes, unsigned list) : _hook(writes, list) {}
  // A list of a record that clears all its lists at once.
  explicit CountedList(RecordWrites& writes) : _hook(writes) {}
  CountedList(const CountedList&) = delete;
  CountedList& operator=(const CountedList&) = delete;

  // Replaces the contents.
  CountedList& operator=(std::vector<T> items) {
    _items = std::move(items);
    _hook.Filled();
    return *this;
  }
  CountedList& operator=(std::initializer_list<T> items) { return *this = std::vector<T>(items); }

  const std::vector<T>& Items() const { return _items; }
  operator const std::vector<T>&() const { return _items; }

  const_iterator begin() const { return _items.begin(); }
  const_iterator end() const { return _items.end(); }
  const_iterator cbegin() const { return _items.cbegin(); }
  const_iterator cend() const { return _items.cend(); }
  const_reverse_iterator rbegin() const { return _items.rbegin(); }
  const_reverse_iterator rend() const { return _items.rend(); }
  std::size_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }
  const T& operator[](std::size_t index) const { return _items[index]; }
  const T& front() const { return _items.front(); }
  const T& back() const { return _items.back(); }
  const T* data() const { return _items.data(); }

  void reserve(std::size_t count) { _items.reserve(count); }
  void push_back(const T& item) {
    _items.push_back(item);
    _hook.Filled();
  }
  void push_back(T&& item) {
    _items.push_back(std::move(item));
    _hook.Filled();
  }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    _hook.Filled();
    return _items.emplace_back(std::forward<Args>(args)...);
  }
  const_iterator insert(const_iterator at, const T& item) {
    _hook.Filled();
    return _items.insert(at, item);
  }
  template <class Iterator>
  const_iterator insert(const_iterator at, Iterator first, Iterator last) {
    if (first != last) _hook.Filled();
    return _items.insert(at, first, last);
  }
  const_iterator erase(const_iterator at) {
    _hook.Emptied();
    return _items.erase(at);
  }
  const_iterator erase(const_iterator first, const_iterator last) {
    if (first != last) _hook.Emptied();
    return _items.erase(first, last);
  }
  // Removes every element the predicate picks; the count moves only when one went.
  template <class Predicate>
  std::size_t erase_if(Predicate&& predicate) {
    const std::size_t removed = std::erase_if(_items, std::forward<Predicate>(predicate));
    if (removed) _hook.Emptied();
    return removed;
  }
  void pop_back() {
    _items.pop_back();
    _hook.Emptied();
  }
  // An empty list stays as it is and the count does not move.
  void clear() {
    if (_items.empty()) return;
    _items.clear();
    _hook.Emptied();
  }
  void resize(std::size_t count, const T& value) {
    if (count == _items.size()) return;
    _items.resize(count, value);
    _hook.Filled();
  }
  // Replaces one element in place.
  void Set(std::size_t index, T item) {
    _items[index] = std::move(item);
    _hook.Filled();
  }

  // For the record: its end-of-step clearing, which gives no reader work and so is not counted, and the count
  // its lists move on.
  void Forget() { _items.clear(); }
  void CountOn(RecordWrites& writes) { _hook.CountOn(writes); }

  friend bool operator==(const CountedList& list, const std::vector<T>& items) { return list._items == items; }

 private:
  std::vector<T> _items;
  RecordWriteHook _hook;
};

// A map of a record, walked in the order its keys were added, that counts its writes as CountedList does.
template <class K, class V>
class CountedMap {
 public:
  using const_iterator = typename InsertionOrderedMap<K, V>::const_iterator;

  explicit CountedMap(RecordWrites& writes) : _hook(writes) {}
  CountedMap(const CountedMap&) = delete;
  CountedMap& operator=(const CountedMap&) = delete;

  // The entry of the key, added at the end of the order when missing; counted as a write either way, since the
  // caller may change the value.
  V& operator[](const K& key) {
    _hook.Filled();
    return _entries[key];
  }
  // An empty map stays as it is and the count does not move.
  void clear() {
    if (_entries.empty()) return;
    _entries.clear();
    _hook.Emptied();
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

  // The record's end-of-step clearing, not counted.
  void Forget() { _entries.clear(); }

 private:
  InsertionOrderedMap<K, V> _entries;
  RecordWriteHook _hook;
};

}  // namespace tilvane::board
