// A map that walks its entries in the order their keys were first added, for every map whose walk decides
// a result (the rainbow strikes of a frame are hit rainbow by rainbow). Lookups are linear while the map is
// small and hashed beyond that; clear keeps the storage. Keys must not be changed through an iterator.
#pragma once
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "board/model/data/InsertionOrderedIndex.h"

namespace tilvane::board {

template <class K, class V, class Hash = std::hash<K>>
class InsertionOrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  // The entry of the key, added at the end of the order with V(args...) when missing.
  template <class... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    const std::size_t at = IndexOf(key);
    if (at != Index::npos) return {_entries.begin() + static_cast<std::ptrdiff_t>(at), false};
    _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    _index.Appended(_entries.size(), KeyAt());
    return {_entries.end() - 1, true};
  }
  V& operator[](const K& key) { return try_emplace(key).first->second; }
  V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
  const V& at(const K& key) const {
    const std::size_t at = IndexOf(key);
    if (at == Index::npos) throw std::out_of_range("InsertionOrderedMap::at: key not present");
    return _entries[at].second;
  }

  // Removes the entry and closes the gap; the others keep their order.
  std::size_t erase(const K& key) {
    const std::size_t at = IndexOf(key);
    if (at == Index::npos) return 0;
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
    _index.Rebuild(_entries.size(), KeyAt());
    return 1;
  }
  void clear() {
    _entries.clear();
    _index.Reset();
  }
  void reserve(std::size_t count) { _entries.reserve(count); }

  iterator find(const K& key) {
    const std::size_t at = IndexOf(key);
    return at == Index::npos ? _entries.end() : _entries.begin() + static_cast<std::ptrdiff_t>(at);
  }
  const_iterator find(const K& key) const {
    const std::size_t at = IndexOf(key);
    return at == Index::npos ? _entries.end() : _entries.begin() + static_cast<std::ptrdiff_t>(at);
  }
  bool contains(const K& key) const { return IndexOf(key) != Index::npos; }
  std::size_t count(const K& key) const { return contains(key) ? 1 : 0; }
  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }

 private:
  using Index = detail::InsertionOrderedIndex<K, Hash>;

  auto KeyAt() const {
    return [this](std::size_t i) -> const K& { return _entries[i].first; };
  }
  std::size_t IndexOf(const K& key) const { return _index.Find(key, _entries.size(), KeyAt()); }

  std::vector<value_type> _entries;
  Index _index;
};

}  // namespace tilvane::board
