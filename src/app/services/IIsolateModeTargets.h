// What isolate mode switches off in the features above this library: the primary store purchase in the
// foreign edition, the whole shop in the domestic one. The shop implements it; bound in the composition.
#pragma once

namespace tilvane::app {

class IIsolateModeTargets {
 public:
  virtual ~IIsolateModeTargets() = default;
  virtual void DeActivePrimaryIAP() = 0;
  virtual void DeactivateShop() = 0;
};

}  // namespace tilvane::app
