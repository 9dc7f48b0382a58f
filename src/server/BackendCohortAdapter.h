// The cohort from the backend's RPC "assign cohort", which already records it.
#pragma once
#include "server/CohortAdapter.h"

namespace tilvane::app {
struct BuildConfigs;
}

namespace tilvane::server {

class BackendRequestSender;
class ServerData;

// The request body. `Self` may be const or not, so one field list can serve both writing and
// reading.
struct CohortPayloadDTO {
  int version = 0;
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("version", self.version);
  }
};

// The part of the reply that is used; `cohort` stays empty until a value is read into it.
struct CohortResponseDTO {
  std::string cohort;
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("cohort", self.cohort);
  }
};

class BackendCohortAdapter : public CohortAdapter {
 public:
  void Inject(di::Injector& in) override;
  void FetchCohort() override;
  bool ShouldSyncWithBackendServer() override { return false; }

 private:
  // Borrowed pointers, null until Inject runs, so FetchCohort must not be called earlier.
  BackendRequestSender* _backendRequestSender = nullptr;
  ServerData* _serverData = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
};

}  // namespace tilvane::server
