// Whether the double-coin event is in force and by how much it multiplies the coins a purchase gives. The
// offers own the event; the kit's amount labels only read it.
#pragma once

namespace tilvane::ui {

class IDoubleCoinState {
 public:
  virtual ~IDoubleCoinState() = default;
  virtual bool HasDoubleCoin() const = 0;
  virtual int GetDoubleCoinCoefficient() const = 0;
};

}  // namespace tilvane::ui
