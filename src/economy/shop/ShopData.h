// The shop's scene-independent notices. The map's Default state announces each of its entries here, so
// shop features can react when the player is back on the idle map.
#pragma once
#include "platform/core/Event.h"

namespace tilvane::economy {

class ShopData {
 public:
  virtual ~ShopData() = default;
  core::Event<> OnDefaultStateActivated;
  void FireOnDefaultStateActivated() { OnDefaultStateActivated.Invoke(); }
};

}  // namespace tilvane::economy
