// Choosing the player's row out of authored rows tagged with a cohort (`cohort` and `useInDefaultCohort`
// members): the row of the player's cohort, else the first default row, else the first row. Names are
// compared exactly.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tilvane::app {

// Throws std::out_of_range naming `what` (the rows' asset and field) when there is no row at all.
template <class TRow>
const TRow& GetDefaultCohortEntity(const std::vector<TRow>& rows, std::string_view what) {
  if (rows.empty()) throw std::out_of_range(std::string(what) + ": no cohort row");
  for (const TRow& row : rows)
    if (row.useInDefaultCohort) return row;
  return rows.front();
}

template <class TRow>
const TRow& GetCohortEntity(const std::vector<TRow>& rows, std::string_view cohort, std::string_view what) {
  for (const TRow& row : rows)
    if (row.cohort == cohort) return row;
  return GetDefaultCohortEntity(rows, what);
}

}  // namespace tilvane::app
