// A telephone, ringing while the telephone mechanic says so. While it is not ringing its paper-plane term is
// -10000, which keeps paper planes away from it.
#pragma once
#include "board/model/entities/DefaultItemStrategy.h"

namespace tilvane::board {

class TelephoneStrategy : public DefaultItemStrategy {
 public:
  using DefaultItemStrategy::DefaultItemStrategy;

  void SetRingingState(bool isRinging) { _isRinging = isRinging; }
  [[nodiscard]] bool IsRinging() const { return _isRinging; }
  std::int32_t GetPaperPlaneCustomPoint() override { return _isRinging ? 0 : InactiveObstaclePoint; }

 private:
  bool _isRinging = false;
};

}  // namespace tilvane::board
