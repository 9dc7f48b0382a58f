// Application-wide object of the offers; it starts with the application, runs every frame.
// Its behaviour arrives with its feature; until then the double-coin event is off unless a caller sets it,
// and the amount labels of the shop ask it whether bought coins are multiplied and by how much.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::economy {

class DoubleCoinManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  bool HasDoubleCoin() const { return _hasDoubleCoin; }
  int GetDoubleCoinCoefficient() const { return _coefficient; }
  // Whether the map may open the event's popup; until the event arrives, while double coins run.
  bool CanShowPopUp() const { return _hasDoubleCoin; }
  // Switches the event on at `coefficient`, or off.
  void SetDoubleCoin(bool active, int coefficient = 2) {
    _hasDoubleCoin = active;
    _coefficient = coefficient;
  }

 private:
  bool _hasDoubleCoin = false;
  int _coefficient = 1;
};

}  // namespace tilvane::economy
