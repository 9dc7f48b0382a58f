// The level index: for every level number its versions per cohort, and the cohorts' level folders.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/data/LevelEnums.h"
#include "board/model/data/TargetData.h"

namespace tilvane::board {

// A cohort that has levels, and the folder that holds them.
struct ModelCohortData {
  std::string cohort;
  bool useInDefaultCohort = false;
  std::string folderName;
  bool operator==(const ModelCohortData&) const = default;
};

// What the index knows about one version of a level without loading it.
struct LevelModelData {
  std::string cohort;
  LevelDifficulty difficulty = LevelDifficulty::Normal;
  std::vector<TargetData> targets;
  std::int32_t number = 0;
  std::int32_t minimumRequiredLevelForEvents = 0;
  bool hasTutorial = false;
  bool operator==(const LevelModelData&) const = default;
};

struct LevelModelVersions {
  std::int32_t levelNumber = 0;
  std::vector<LevelModelData> versions;
  bool operator==(const LevelModelVersions&) const = default;
};

class LevelDataContainer {
 public:
  std::vector<ModelCohortData> levelCohortData;
  std::vector<LevelModelVersions> levelData;

  const LevelModelVersions* GetLevelVersions(std::int32_t levelNumber) const;
  const ModelCohortData* GetLevelCohortData(std::string_view cohort) const;
  const ModelCohortData* GetDefaultCohortData() const;

  bool operator==(const LevelDataContainer&) const = default;
};

}  // namespace tilvane::board
