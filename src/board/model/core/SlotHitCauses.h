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
#include <vector>

#include "board/model/core/SlotSet.h"

namespace tilvane::board {

class Slot;

class SlotHitCauses {
 public:
  struct Entry {
    Slot* slot = nullptr;
    std::vector<Slot*> causes;
  };

  // The cell's causes, made empty on its first hit of the step.
  std::vector<Slot*>& operator[](Slot* slot) { return Find(slot).causes; }
  // Adds the causes (none: no cause) to the cell's.
  void Add(Slot* slot, const SlotSet* causes) {
    std::vector<Slot*>& listed = Find(slot).causes;
    if (!causes) return;
    for (Slot* cause : *causes)
      if (std::find(listed.begin(), listed.end(), cause) == listed.end()) listed.push_back(cause);
  }
  void Add(Slot* slot, const SlotSet& causes) { Add(slot, &causes); }
  bool contains(const Slot* slot) const { return Index(slot) < _size; }
  bool empty() const { return _size == 0; }
  std::size_t size() const { return _size; }
  void clear() { _size = 0; }

  const Entry* begin() const { return _entries.data(); }
  const Entry* end() const { return _entries.data() + _size; }

 private:
  std::size_t Index(const Slot* slot) const {
    // A step hits few cells: a walk of the step's entries beats a hashed lookup and keeps no node to allocate.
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
    return entry;
  }

  // The step's entries are the first _size; those past it keep their storage for later steps.
  std::vector<Entry> _entries;
  std::size_t _size = 0;
};

}  // namespace tilvane::board
