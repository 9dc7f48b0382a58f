// The payment methods family: its id, the asset the build ships and the container the hybrid configuration fills.
#pragma once
#include "server/GeneralConfigContainer.h"
#include "server/PaymentsConfig.h"

namespace tilvane::server {

struct PaymentsConfigId : ConfigIdContainer {
  std::string GetConfigID() const override { return "PaymentsConfig"; }
};
class PaymentsConfigAsset : public GeneralConfigAsset<PaymentsConfig, PaymentsConfigId> {};
class PaymentsConfigContainer : public GeneralConfigContainer<PaymentsConfig, PaymentsConfigId, PaymentsConfigAsset> {};

}  // namespace tilvane::server
