// Application-wide object of the economy and shop.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::economy {

class LifeManager : public engine::Component {
 public:
  ~LifeManager() override;
};

}  // namespace tilvane::economy
