/*
 * Looks up index entries by linear scan: the first match wins and nullptr means none. The pointers
 * lead into the container's own vectors, so changing those vectors can leave them dangling.
 */
#include "board/model/data/LevelDataContainer.h"

namespace tilvane::board {

const LevelModelVersions* LevelDataContainer::GetLevelVersions(std::int32_t levelNumber) const {
  for (const auto& v : levelData)
    if (v.levelNumber == levelNumber) return &v;
  return nullptr;
}

const ModelCohortData* LevelDataContainer::GetLevelCohortData(std::string_view cohort) const {
  for (const auto& c : levelCohortData)
    if (c.cohort == cohort) return &c;
  return nullptr;
}

const ModelCohortData* LevelDataContainer::GetDefaultCohortData() const {
  for (const auto& c : levelCohortData)
    if (c.useInDefaultCohort) return &c;
  return nullptr;
}

}  // namespace tilvane::board
