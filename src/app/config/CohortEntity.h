// A configuration row chosen by the player's cohort: the row whose cohort is the player's, else the one marked
// for the default cohort (the cohort manager resolves lists of them).
#pragma once
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct CohortEntity {
  std::string cohort;
  bool useInDefaultCohort = false;
};

TILVANE_JSON_RECORD(CohortEntity) {
  f("cohort", r.cohort);
  f("useInDefaultCohort", r.useInDefaultCohort);
}

// The first row marked for the default cohort, else the first row; null for an empty list.
template <class Row>
const Row* GetDefaultCohortRow(const std::vector<Row>& rows) {
  for (const Row& row : rows)
    if (row.useInDefaultCohort) return &row;
  return rows.empty() ? nullptr : &rows.front();
}

}  // namespace tilvane::app
