// A set that walks its members in the order they were first added, for every set whose walk decides a
// result (a match chunk is tried stack by stack in join order). Lookups are linear while the set is small
// and hashed beyond that; clear keeps the storage, so a set refilled every frame stops allocating.
#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "board/model/data/InsertionOrderedIndex.h"

namespace tilvane::board {

template <class T, class Hash = std::hash<T>>
class InsertionOrderedSet {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;
  using iterator = const_iterator;

  InsertionOrderedSet() = default;
  InsertionOrderedSet(std::initializer_list<T> values) {
    for (const T& value : values) insert(value);
  }

  // Adds the value at the end of the order; false (and nothing moves) when it is already a member.
  std::pair<const_iterator, bool> insert(const T& value) {
    const std::size_t at = IndexOf(value);
    if (at != Index::npos) return {_values.begin() + static_cast<std::ptrdiff_t>(at), false};
    _values.push_back(value);
    _index.Appended(_values.size(), KeyAt());
    return {_values.end() - 1, true};
  }
  // Removes the member and closes the gap; the others keep their order.
  std::size_t erase(const T& value) {
    const std::size_t at = IndexOf(value);
    if (at == Index::npos) return 0;
    _values.erase(_values.begin() + static_cast<std::ptrdiff_t>(at));
    _index.Rebuild(_values.size(), KeyAt());
    return 1;
  }
  void clear() {
    _values.clear();
    _index.Reset();
  }
  void reserve(std::size_t count) { _values.reserve(count); }

  bool contains(const T& value) const { return IndexOf(value) != Index::npos; }
  std::size_t count(const T& value) const { return contains(value) ? 1 : 0; }
  const_iterator find(const T& value) const {
    const std::size_t at = IndexOf(value);
    return at == Index::npos ? _values.end() : _values.begin() + static_cast<std::ptrdiff_t>(at);
  }
  std::size_t size() const { return _values.size(); }
  bool empty() const { return _values.empty(); }
  const_iterator begin() const { return _values.begin(); }
  const_iterator end() const { return _values.end(); }

  // Same members in the same order.
  bool operator==(const InsertionOrderedSet& other) const { return _values == other._values; }

 private:
  using Index = detail::InsertionOrderedIndex<T, Hash>;

  auto KeyAt() const {
    return [this](std::size_t i) -> const T& { return _values[i]; };
  }
  std::size_t IndexOf(const T& value) const { return _index.Find(value, _values.size(), KeyAt()); }

  std::vector<T> _values;
  Index _index;
};

}  // namespace tilvane::board
