// A record of a record container: what board systems, handlers and views share about the level or the
// current board step.
#pragma once

namespace tilvane::board {

class IData {
 public:
  virtual ~IData() = default;
  // Returns the record to its state for a new use; what that means is each record's own rule.
  virtual void Clear() = 0;
};

}  // namespace tilvane::board
