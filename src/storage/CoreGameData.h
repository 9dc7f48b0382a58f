// The level the player has reached and the state of the level being played. Mirrored to the server,
// also for guest accounts.
#pragma once
#include "app/config/CoreLevelContext.h"
#include "platform/core/Event.h"
#include "platform/rx/ReactiveProperty.h"
#include "storage/CoreGameDataModel.h"
#include "storage/DatabaseModel.h"

namespace tilvane::storage {

class CoreGameData final : public DatabaseModel<CoreGameDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  // Told every time the level is set, also to its current value. Starts at 0, not at the stored level.
  rx::ReactiveProperty<int> CurrentLevelRx;
  core::Event<int> OnCurrentLevelChanged;

  int CurrentLevel() const { return DataModel.CurrentLevel; }
  // Raises OnCurrentLevelChanged and CurrentLevelRx (even for an unchanged value), then saves.
  void SetCurrentLevel(int value);

  int LosePopupShownInCurrentLevelCount() const { return DataModel.losePopupShownInCurrentLevelCount; }
  void SetLosePopupShownInCurrentLevelCount(int value) { Set(DataModel.losePopupShownInCurrentLevelCount, value); }

  bool HasStartedLevel() const { return DataModel.HasStartedLevel; }
  void SetHasStartedLevel(bool value) { Set(DataModel.HasStartedLevel, value); }

  app::CoreLevelContext StartedLevelContext() const { return DataModel.startedLevelContext; }
  void SetStartedLevelContext(app::CoreLevelContext value) { Set(DataModel.startedLevelContext, value); }

  AdZoneData& HintUsePowerupData() { return DataModel.hintUsePowerupData; }
  void SetHintUsePowerupData(const AdZoneData& value) { Set(DataModel.hintUsePowerupData, value); }
};

}  // namespace tilvane::storage
