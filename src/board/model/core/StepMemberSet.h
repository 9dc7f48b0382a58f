// A set refilled every board step: its members in the order they were first added, each held (a shared member
// stays alive) until the set is cleared. Members are found through a flat table of their addresses, so a lookup
// costs the same however many members the step collected; clearing empties only the table entries the members
// took, straight from where each went, and keeps all storage, so a step that collects no more members than an
// earlier one allocates nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/model/core/RecordWrites.h"

namespace tilvane::board {

template <class Member>
class StepMemberSet {
 public:
  using value_type = Member;
  using const_iterator = typename std::vector<Member>::const_iterator;

  StepMemberSet() { Rehash(MinTableSize); }
  // The list numbered `list` of the record that counts `writes`.
  StepMemberSet(RecordWrites& writes, unsigned list) : _hook(writes, list) { Rehash(MinTableSize); }

  // Adds the member at the end of the order; false (and nothing changes) when it is already in or is null.
  bool insert(const Member& member) {
    const void* key = KeyOf(member);
    if (!key) return false;
    std::size_t at = SlotOf(key);
    for (const void* held; (held = _table[at]) != nullptr; at = (at + 1) & _mask)
      if (held == key) return false;
    _hook.Filled();
    // At most half full, so that probes stay short.
    if (_size == _limit) {
      _members.push_back(member);
      ++_size;
      Rehash(_table.size() * 2);
      return true;
    }
    _places[_size] = static_cast<std::uint32_t>(at);
    _members[_size++] = member;
    _table[at] = key;
    return true;
  }
  bool contains(const Member& member) const { return Has(KeyOf(member)); }
  std::size_t count(const Member& member) const { return contains(member) ? 1 : 0; }

  void clear() {
    if (_size == 0) return;
    for (std::size_t i = 0; i < _size; ++i) {
      _table[_places[i]] = nullptr;
      _members[i] = Member{};
    }
    _size = 0;
    _hook.Emptied();
  }
  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  const_iterator begin() const { return _members.begin(); }
  const_iterator end() const { return _members.begin() + static_cast<std::ptrdiff_t>(_size); }

 private:
  static constexpr std::size_t MinTableSize = 64;

  template <class T>
  static const void* KeyOf(const std::shared_ptr<T>& member) {
    return member.get();
  }
  template <class T>
  static const void* KeyOf(T* member) {
    return member;
  }
  // Fibonacci hashing spreads addresses, whose low bits are always zero, over the whole table.
  std::size_t SlotOf(const void* key) const {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> _shift);
  }
  bool Has(const void* key) const {
    if (!key || _size == 0) return false;
    for (std::size_t at = SlotOf(key); _table[at]; at = (at + 1) & _mask)
      if (_table[at] == key) return true;
    return false;
  }
  void Rehash(std::size_t size) {
    _table.assign(size, nullptr);
    _mask = size - 1;
    _shift = 64;
    for (std::size_t s = size; s > 1; s >>= 1) --_shift;
    _limit = size / 2;
    _places.resize(_limit);
    _members.resize(_limit);
    for (std::size_t i = 0; i < _size; ++i) {
      const void* key = KeyOf(_members[i]);
      std::size_t at = SlotOf(key);
      while (_table[at]) at = (at + 1) & _mask;
      _table[at] = key;
      _places[i] = static_cast<std::uint32_t>(at);
    }
  }

  // The step's members are the first _size, the others empty: room for as many as the table takes.
  std::vector<Member> _members;
  std::size_t _size = 0;
  // The table entry of each member, by the same index; room for as many members as the table takes.
  std::vector<std::uint32_t> _places;
  std::vector<const void*> _table;
  // The most members the table takes before it grows: half its size.
  std::size_t _limit = 0;
  std::size_t _mask = 0;
  unsigned _shift = 64;
  RecordWriteHook _hook;
};

}  // namespace tilvane::board
