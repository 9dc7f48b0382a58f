// The cohort from the analytics service's remote configuration: every key whose lower-case name starts
// with the validation configs' prefix names a cohort, handed over in the configuration's order. Read now
// when the configuration is ready, else at its first update. An unreadable configuration is ignored.
#pragma once
#include <cstdint>

#include "server/CohortAdapter.h"

namespace tilvane::server {

class IAnalyticsRemoteConfig;
struct CohortValidationConfigs;

class GACohortAdapter : public CohortAdapter {
 public:
  void Inject(di::Injector& in) override;
  void FetchCohort() override;
  bool ShouldSyncWithBackendServer() override { return true; }

 private:
  void ReadConfig();

  IAnalyticsRemoteConfig* _remoteConfig = nullptr;
  const CohortValidationConfigs* _configs = nullptr;
  std::uint64_t _subscription = 0;
};

}  // namespace tilvane::server
