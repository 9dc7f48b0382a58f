// The write count of a per-step record and which of its lists were filled since it last cleared them: every write
// of a list moves the count on, and one that may add to it also marks the list's bit, so that clearing touches only
// the marked lists.
#pragma once
#include <cstdint>

namespace tilvane::board {

struct RecordWrites {
  std::uint64_t count = 0;
  std::uint64_t filled = 0;
};

// A list's hook into its record's writes; a list of no record counts nothing.
class RecordWriteHook {
 public:
  RecordWriteHook() = default;
  RecordWriteHook(RecordWrites& writes, unsigned list) : _writes(&writes), _bit(std::uint64_t{1} << list) {}
  // Counts writes without marking a list: for a record that clears all its lists at once.
  explicit RecordWriteHook(RecordWrites& writes) : _writes(&writes) {}

  // Counts on another record's writes from now on.
  void CountOn(RecordWrites& writes) { _writes = &writes; }

  // A write that may have added something.
  void Filled() const {
    if (!_writes) return;
    ++_writes->count;
    _writes->filled |= _bit;
  }
  // A write that only took something away.
  void Emptied() const {
    if (_writes) ++_writes->count;
  }

 private:
  RecordWrites* _writes = nullptr;
  std::uint64_t _bit = 0;
};

}  // namespace tilvane::board
