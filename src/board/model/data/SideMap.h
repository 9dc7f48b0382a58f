// A small map keyed by Side (the eight sides and Null) that keeps its insertion order and never allocates.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "board/model/data/Side.h"

namespace tilvane::board {

template <class T>
class SideMap {
 public:
  struct Entry {
    Side key;
    T value;
  };

  SideMap() = default;
  SideMap(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) Set(e.key, e.value);
  }

  bool ContainsKey(Side side) const { return IndexOf(side) >= 0; }
  std::size_t Count() const { return _count; }

  // Adds the key at the end of the order, or replaces the value of a present key.
  void Set(Side side, T value) {
    const int at = IndexOf(side);
    if (at >= 0) {
      _entries[static_cast<std::size_t>(at)].value = value;
      return;
    }
    if (!IsKey(side)) throw std::out_of_range("side: not a side");
    _entries[_count++] = Entry{side, value};
  }

  bool TryGetValue(Side side, T& out) const {
    const int at = IndexOf(side);
    if (at < 0) return false;
    out = _entries[static_cast<std::size_t>(at)].value;
    return true;
  }

  // The value of a present key; a missing key is a programming error.
  const T& at(Side side) const {
    const int at = IndexOf(side);
    if (at < 0) throw std::out_of_range("side: key not present");
    return _entries[static_cast<std::size_t>(at)].value;
  }
  T& at(Side side) {
    const int at = IndexOf(side);
    if (at < 0) throw std::out_of_range("side: key not present");
    return _entries[static_cast<std::size_t>(at)].value;
  }
  // The value of the key, added with a default value when missing.
  T& operator[](Side side) {
    if (IndexOf(side) < 0) Set(side, T{});
    return at(side);
  }

  void Clear() { _count = 0; }

  const Entry* begin() const { return _entries.data(); }
  const Entry* end() const { return _entries.data() + _count; }
  Entry* begin() { return _entries.data(); }
  Entry* end() { return _entries.data() + _count; }

  bool operator==(const SideMap& other) const {
    if (_count != other._count) return false;
    for (std::size_t i = 0; i < _count; ++i)
      if (_entries[i].key != other._entries[i].key || !(_entries[i].value == other._entries[i].value)) return false;
    return true;
  }

 private:
  static bool IsKey(Side side) {
    const auto v = static_cast<std::int32_t>(side);
    return v >= -1 && v <= 7;
  }
  int IndexOf(Side side) const {
    for (std::size_t i = 0; i < _count; ++i)
      if (_entries[i].key == side) return static_cast<int>(i);
    return -1;
  }

  std::array<Entry, 9> _entries{};
  std::size_t _count = 0;
};

}  // namespace tilvane::board
