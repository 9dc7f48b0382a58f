// For each cell hit in a board step, the cells whose action caused the hit. Cells are walked in the order of
// their first hit in the step, and each cell's causes in the order they were first added, each once: what a
// walk decides (carpet spreading to a cell through a cause carpeted earlier in the same walk) is the same in
// every run, wherever the cells were allocated.
//
// Cells are found through a flat table of their addresses. The step's records are cleared in place: entries and
// their cause lists keep their storage from step to step, so a step that hits no more cells than an earlier one
// allocates nothing.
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

  SlotHitCauses() { Rebuild(MinTableSize); }
  // The list numbered `list` of the record that counts `writes`; every call that may change the records counts.
  SlotHitCauses(RecordWrites& writes, unsigned list) : _hook(writes, list) { Rebuild(MinTableSize); }

  // The cell's causes, made empty on its first hit of the step.
  std::vector<Slot*>& operator[](Slot* slot) {
    _hook.Filled();
    return Find(slot).causes;
  }
  // Adds the causes (none: no cause) to the cell's.
  void Add(Slot* slot, const SlotSet* causes) {
    _hook.Filled();
    std::vector<Slot*>& listed = Find(slot).causes;
    if (!causes || causes->empty()) return;
    // Most hits have one cause (a side hit's is the cell it spread from): taken without a walk of the set.
    if (causes->size() == 1) {
      Slot* cause = *causes->begin();
      if (listed.empty() || std::find(listed.begin(), listed.end(), cause) == listed.end()) listed.push_back(cause);
      return;
    }
    // A set holds each cause once: a cell's first causes need no look among the listed ones.
    if (listed.empty()) {
      for (Slot* cause : *causes) listed.push_back(cause);
      return;
    }
    for (Slot* cause : *causes)
      if (std::find(listed.begin(), listed.end(), cause) == listed.end()) listed.push_back(cause);
  }
  void Add(Slot* slot, const SlotSet& causes) { Add(slot, &causes); }
  bool contains(const Slot* slot) const { return _table[Probe(slot)] != 0; }
  bool empty() const { return _size == 0; }
  std::size_t size() const { return _size; }
  void clear() {
    if (_size == 0) return;
    _hook.Emptied();
    for (std::size_t i = 0; i < _size; ++i) _table[_places[i]] = 0;
    _size = 0;
  }

  const Entry* begin() const { return _entries.data(); }
  const Entry* end() const { return _entries.data() + _size; }

 private:
  Entry& Find(Slot* slot) {
    const std::size_t at = Probe(slot);
    if (const std::uint32_t position = _table[at]) return _entries[position - 1];
    if (_size == _entries.size()) _entries.emplace_back();
    Entry& entry = _entries[_size];
    entry.slot = slot;
    entry.causes.clear();
    _places[_size] = static_cast<std::uint32_t>(at);
    _table[at] = static_cast<std::uint32_t>(++_size);
    // At most half full, so that probes stay short.
    if (_size * 2 > _table.size()) Rebuild(_table.size() * 2);
    return entry;
  }
  // The table entry of the cell, or the free one where it would go.
  std::size_t Probe(const Slot* slot) const {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(slot));
    std::size_t at = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> _shift);
    while (_table[at] && _entries[_table[at] - 1].slot != slot) at = (at + 1) & _mask;
    return at;
  }
  void Rebuild(std::size_t size) {
    _table.assign(size, 0);
    _mask = size - 1;
    _shift = 64;
    for (std::size_t s = size; s > 1; s >>= 1) --_shift;
    // A cell is added while the table is at most half full.
    _places.resize(size / 2 + 1);
    for (std::size_t i = 0; i < _size; ++i) {
      const std::size_t at = Probe(_entries[i].slot);
      _table[at] = static_cast<std::uint32_t>(i + 1);
      _places[i] = static_cast<std::uint32_t>(at);
    }
  }

  static constexpr std::size_t MinTableSize = 64;
  // The step's entries are the first _size; those past it keep their storage for later steps.
  std::vector<Entry> _entries;
  std::size_t _size = 0;
  // Entry position + 1 by the cell's address (0: free), at most half full; kept from step to step.
  std::vector<std::uint32_t> _table;
  // The table entry of each of the step's entries, by the same index.
  std::vector<std::uint32_t> _places;
  std::size_t _mask = 0;
  unsigned _shift = 64;
  RecordWriteHook _hook;
};

}  // namespace tilvane::board
