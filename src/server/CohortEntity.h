// A configuration row tagged with the cohort it serves.
#pragma once
#include <string>

namespace tilvane::server {

struct CohortEntity {
  std::string cohort;
  bool useInDefaultCohort = false;  // also serves players whose cohort has no row of its own

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("cohort", self.cohort);
    field("useInDefaultCohort", self.useInDefaultCohort);
  }
};

}  // namespace tilvane::server
