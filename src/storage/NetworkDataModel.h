// The stored shape of the network data: cached server configuration texts, the cohort and the update
// prompt's information.
#pragma once
#include <string>

#include "storage/UpdateData.h"

namespace tilvane::storage {

struct NetworkDataModel {
  std::string backendGeneralConfigData;  // JSON text of the live general configuration
  std::string backendCohortConfigData;   // JSON text of the level cohort configuration
  std::string Cohort;
  std::string devCohort;
  UpdateData updateData;
  int lastInstalledVersionCode = 0;
  std::string randomDeepLinkNumber;
  bool isCohortSyncWithServer = false;
  bool isServerCohortReceived = false;
  std::string sibAppOpenedUrlSku;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("backendGeneralConfigData", self.backendGeneralConfigData);
    field("backendCohortConfigData", self.backendCohortConfigData);
    field("Cohort", self.Cohort);
    field("devCohort", self.devCohort);
    field("updateData", self.updateData);
    field("lastInstalledVersionCode", self.lastInstalledVersionCode);
    field("randomDeepLinkNumber", self.randomDeepLinkNumber);
    field("isCohortSyncWithServer", self.isCohortSyncWithServer);
    field("isServerCohortReceived", self.isServerCohortReceived);
    field("sibAppOpenedUrlSku", self.sibAppOpenedUrlSku);
  }
};

}  // namespace tilvane::storage
