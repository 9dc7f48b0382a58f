// Values found by an object's address, in one flat table at most half full: for records of cells or pieces
// looked up in a board step's inner loops, where a node-based map costs a hashing call and a pointer chase per
// look. Entries are only added (or all dropped at once); a value keeps its place until the table grows.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tilvane::board {

template <class V>
class AddressTable {
 public:
  // The key's value; none when it has none (or the key is null).
  const V* Find(const void* key) const {
    if (!key || _keys.empty()) return nullptr;
    const std::size_t at = Place(key);
    return _keys[at] ? &_values[at] : nullptr;
  }
  V* Find(const void* key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  // The key's value, made as V{} when it has none; the key is not null.
  V& operator[](const void* key) {
    if (2 * (_size + 1) > _keys.size()) Rebuild(std::max(MinSize, 2 * _keys.size()));
    const std::size_t at = Place(key);
    if (!_keys[at]) {
      _keys[at] = key;
      ++_size;
    }
    return _values[at];
  }
  // Room for `count` keys without growing; drops every entry.
  void Reset(std::size_t count) {
    std::size_t size = MinSize;
    while (size < 2 * count) size *= 2;
    _keys.assign(size, nullptr);
    _values.assign(size, V{});
    _size = 0;
    SetShift(size);
  }
  std::size_t size() const { return _size; }

 private:
  static constexpr std::size_t MinSize = 64;

  // The key's entry, or the free one where it would go.
  std::size_t Place(const void* key) const {
    // Fibonacci hashing spreads addresses, whose low bits are always zero, over the whole table.
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    std::size_t at = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> _shift);
    while (_keys[at] && _keys[at] != key) at = (at + 1) & (_keys.size() - 1);
    return at;
  }
  void SetShift(std::size_t size) {
    _shift = 64;
    for (std::size_t s = size; s > 1; s >>= 1) --_shift;
  }
  void Rebuild(std::size_t size) {
    std::vector<const void*> keys(size, nullptr);
    std::vector<V> values(size);
    std::swap(keys, _keys);
    std::swap(values, _values);
    SetShift(size);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (!keys[i]) continue;
      const std::size_t at = Place(keys[i]);
      _keys[at] = keys[i];
      _values[at] = std::move(values[i]);
    }
  }

  std::vector<const void*> _keys;
  std::vector<V> _values;
  std::size_t _size = 0;
  unsigned _shift = 64;
};

}  // namespace tilvane::board
