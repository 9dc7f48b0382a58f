// Application-wide object of the economy and shop.
// Its behaviour arrives with its feature.
#pragma once
#include "economy/shop/IAPSdkManager.h"
#include "platform/engine/Component.h"

namespace tilvane::economy {

class GooglePlayIAPManager : public IAPSdkManager, public engine::Component {
 public:
  ~GooglePlayIAPManager() override;
};

}  // namespace tilvane::economy
