// For each cell hit in a board step, the cells whose action caused the hit. Cells are walked in the order of
// their first hit in the step, and each cell's causes in the order they were first added, each once: what a
// walk decides (carpet spreading to a cell through a cause carpeted earlier in the same walk) is the same in
// every run, wherever the cells were allocated.
//
// The step's records are cleared in place: entries and their cause lists keep their storage from step to
// step, so a step that hits no more cells than an earlier one allocates nothing.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/model/core/RecordWrites.h"
#include "board/model/core/SlotSet.h"

namespace tilvane::board {

class Slot;

class SlotHitCauses {
 public:
  struct Entry {
    Slot* slot = nullptr;
    std::vector<Slot*> causes;
  };

  SlotHitCauses() = default;
  // The list numbered `list` of the record that counts `writes`; every call that may change the records counts.
  SlotHitCauses(RecordWrites& writes, unsigned list) : _hook(writes, list) {}

  // The cell's causes, made empty on its first hit of the step.
  std::vector<Slot*>& operator[](Slot* slot) {
    _hook.Filled();
    return Find(slot).causes;
  }
  // Adds the causes (none: no cause) to the cell's.
  void Add(Slot* slot, const SlotSet* causes) {
    _hook.Filled();
    std::vector<Slot*>& listed = Find(slot).causes;
    if (!causes) return;
    // A set holds each cause once: a cell's first causes need no look among the listed ones.
    if (listed.empty()) {
      for (Slot* cause : *causes) listed.push_back(cause);
      return;
    }
    for (Slot* cause : *causes)
      if (std::find(listed.begin(), listed.end(), cause) == listed.end()) listed.push_back(cause);
  }
  void Add(Slot* slot, const SlotSet& causes) { Add(slot, &causes); }
  bool contains(const Slot* slot) const { return Index(slot) < _size; }
  bool empty() const { return _size == 0; }
  std::size_t size() const { return _size; }
  void clear() {
    if (_size == 0) return;
    _hook.Emptied();
    if (_indexed) {
      // Newest first: the table entries a cell's probe passed over belong to cells hit before it, still in place.
      for (std::size_t i = _size; i-- > 0;) _table[Probe(_entries[i].slot)] = 0;
      _indexed = false;
    }
    _size = 0;
  }

  const Entry* begin() const { return _entries.data(); }
  const Entry* end() const { return _entries.data() + _size; }

 private:
  std::size_t Index(const Slot* slot) const {
    // A step hits few cells: a walk of the step's entries is enough until it has hit more than LinearLimit.
    if (_indexed) {
      const std::uint32_t position = _table[Probe(slot)];
      return position ? position - 1 : _size;
    }
    for (std::size_t i = 0; i < _size; ++i)
      if (_entries[i].slot == slot) return i;
    return _size;
  }
  Entry& Find(Slot* slot) {
    const std::size_t at = Index(slot);
    if (at < _size) return _entries[at];
    if (_size == _entries.size()) _entries.emplace_back();
    Entry& entry = _entries[_size++];
    entry.slot = slot;
    entry.causes.clear();
    if (_indexed && _size * 2 > _table.size()) {
      Rebuild(_table.size() * 2);
    } else if (_indexed) {
      _table[Probe(slot)] = static_cast<std::uint32_t>(_size);
    } else if (_size > LinearLimit) {
      Rebuild(std::max<std::size_t>(_table.size(), MinTableSize));
    }
    return entry;
  }
  // The table entry of the cell, or the free one where it would go.
  std::size_t Probe(const Slot* slot) const {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(slot));
    std::size_t at = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> _shift);
    while (_table[at] && _entries[_table[at] - 1].slot != slot) at = (at + 1) & (_table.size() - 1);
    return at;
  }
  void Rebuild(std::size_t size) {
    while (size < _size * 2) size *= 2;
    _table.assign(size, 0);
    _shift = 64;
    for (std::size_t s = size; s > 1; s >>= 1) --_shift;
    _indexed = true;
    for (std::size_t i = 0; i < _size; ++i) _table[Probe(_entries[i].slot)] = static_cast<std::uint32_t>(i + 1);
  }

  static constexpr std::size_t LinearLimit = 8;
  static constexpr std::size_t MinTableSize = 64;
  // The step's entries are the first _size; those past it keep their storage for later steps.
  std::vector<Entry> _entries;
  std::size_t _size = 0;
  // Past LinearLimit cells, entry position + 1 by the cell's address (0: free); kept from step to step.
  std::vector<std::uint32_t> _table;
  unsigned _shift = 64;
  bool _indexed = false;
  RecordWriteHook _hook;
};

}  // namespace tilvane::board
