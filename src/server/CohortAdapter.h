// Where an A/B test cohort comes from. The adapter hands what it fetched to the cohort manager.
#pragma once
#include <string>

namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

class CohortManager;

class CohortAdapter {
 public:
  virtual ~CohortAdapter() = default;
  virtual void Inject(di::Injector& in);

  virtual void FetchCohort() = 0;
  // Whether a received cohort must be pushed to the backend ("force assign cohort").
  virtual bool ShouldSyncWithBackendServer() = 0;

  void OnFetchUserCohortSuccess(const std::string& cohort);
  void OnFetchUserCohortFail() {}

 protected:
  CohortManager* _cohortManager = nullptr;
};

}  // namespace tilvane::server
