// The live general configuration's parts that the choice between the backend's and the analytics
// service's configuration hands on: the shop switches and the update prompt's information. The live
// events' blocks join this record with the live general configuration itself.
#pragma once
#include <vector>

#include "platform/json/JsonRecord.h"
#include "storage/UpdateData.h"

namespace tilvane::server {

struct ShopConfig {
  bool isShopDeactivated = false;
  bool isPVDeactivated = false;
  std::vector<int> targetVersion;  // -1 names every build
};
TILVANE_JSON_RECORD(ShopConfig) {
  f("isShopDeactivated", r.isShopDeactivated);
  f("isPVDeactivated", r.isPVDeactivated);
  f("targetVersion", r.targetVersion);
}

struct PellionInfoConfig {
  ShopConfig shopConfig;
  storage::UpdateData updateData;
};

}  // namespace tilvane::server
