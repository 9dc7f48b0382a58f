// Application-wide object of the economy and shop.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::economy {

class PowerUpsManager : public engine::Component {
 public:
  ~PowerUpsManager() override;
};

}  // namespace tilvane::economy
