// Application-wide object of the economy and shop.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::economy {

class PiggyBankManager : public engine::Component {
 public:
  ~PiggyBankManager() override;
};

}  // namespace tilvane::economy
