// The lookup half of the insertion-ordered containers: where each entry's key sits in the container's
// list. A small list is searched from the front; past LinearLimit entries a flat hash table of positions
// (open addressing, linear probing, power-of-two size) takes over. The table only finds entries, it never
// orders them, so no walk depends on hash values. Resetting keeps the table's storage for the next fill.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tilvane::board::detail {

template <class Key, class Hash>
class InsertionOrderedIndex {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  static constexpr std::size_t LinearLimit = 16;

  // keyAt(i) is the key of entry i; count is the number of entries.
  template <class KeyAt>
  std::size_t Find(const Key& key, std::size_t count, KeyAt keyAt) const {
    if (!_isBuilt) {
      for (std::size_t i = 0; i < count; ++i)
        if (keyAt(i) == key) return i;
      return npos;
    }
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & _mask) {
      const std::uint32_t position = _table[slot];
      if (position == 0) return npos;
      if (keyAt(position - 1) == key) return position - 1;
    }
  }

  // The last of count entries was just appended.
  template <class KeyAt>
  void Appended(std::size_t count, KeyAt keyAt) {
    if (!_isBuilt) {
      if (count > LinearLimit) Rebuild(count, keyAt);
      return;
    }
    // At most half full, so that probes stay short.
    if (count * 2 > _table.size()) {
      Rebuild(count, keyAt);
      return;
    }
    Place(keyAt(count - 1), count - 1);
  }

  // After entries moved (an erase): places all count entries again.
  template <class KeyAt>
  void Rebuild(std::size_t count, KeyAt keyAt) {
    if (count <= LinearLimit) {
      _isBuilt = false;
      return;
    }
    std::size_t size = _table.size() < MinTableSize ? MinTableSize : _table.size();
    while (size < count * 2) size *= 2;
    _table.assign(size, 0);
    _mask = size - 1;
    _shift = 64;
    for (std::size_t s = size; s > 1; s >>= 1) --_shift;
    _isBuilt = true;
    for (std::size_t i = 0; i < count; ++i) Place(keyAt(i), i);
  }

  void Reset() { _isBuilt = false; }

 private:
  static constexpr std::size_t MinTableSize = 64;

  // Fibonacci hashing spreads pointer hashes, whose low bits are always zero, over the whole table.
  std::size_t SlotOf(const Key& key) const {
    const auto hash = static_cast<std::uint64_t>(Hash{}(key));
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> _shift);
  }
  void Place(const Key& key, std::size_t position) {
    std::size_t slot = SlotOf(key);
    while (_table[slot] != 0) slot = (slot + 1) & _mask;
    _table[slot] = static_cast<std::uint32_t>(position + 1);
  }

  // Entry position + 1 per slot; 0 is a free slot.
  std::vector<std::uint32_t> _table;
  std::size_t _mask = 0;
  unsigned _shift = 64;
  bool _isBuilt = false;
};

}  // namespace tilvane::board::detail
