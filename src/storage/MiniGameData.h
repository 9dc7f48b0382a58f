// The mini-game levels between main levels: which main level's mini-game was last done or skipped.
#pragma once
#include "storage/DatabaseModel.h"
#include "storage/MiniGameDataModel.h"

namespace tilvane::storage {

// The setters pass the model's field and the new value to the base's Set and check no range
// themselves.
class MiniGameData final : public DatabaseModel<MiniGameDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  // Reads -1 on a new model, which keeps the default distinguishable from a stored level 0.
  int LastDoneMiniGameCoreGameLevel() const { return DataModel.lastDoneMiniGameCoreGameLevel; }
  void SetLastDoneMiniGameCoreGameLevel(int value) { Set(DataModel.lastDoneMiniGameCoreGameLevel, value); }
  int LastSkippedMiniGameCoreGameLevel() const { return DataModel.lastSkippedMiniGameCoreGameLevel; }
  void SetLastSkippedMiniGameCoreGameLevel(int value) { Set(DataModel.lastSkippedMiniGameCoreGameLevel, value); }
  // The setter takes the new total, not a step: to count a third loss, read 2 and set 3. Setting
  // another level does not reset this counter.
  int LoseCountInLevel() const { return DataModel.loseCountInLevel; }
  void SetLoseCountInLevel(int value) { Set(DataModel.loseCountInLevel, value); }
  int RetryCountInLevel() const { return DataModel.retryCountInLevel; }
  void SetRetryCountInLevel(int value) { Set(DataModel.retryCountInLevel, value); }
};

}  // namespace tilvane::storage
