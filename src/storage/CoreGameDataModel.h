// The stored shape of the core game data: the level reached and the state of the level being played.
#pragma once
#include "app/config/PlayerPrefsDefaultValue.h"
#include "app/config/CoreLevelContext.h"
#include "storage/AdZoneData.h"

namespace tilvane::storage {

struct CoreGameDataModel {
  CoreGameDataModel() { hintUsePowerupData.lastUsedTime = 0; }

  int CurrentLevel = app::PlayerPrefsDefaultValue::CurrentLevel;
  int losePopupShownInCurrentLevelCount = 0;
  bool HasStartedLevel = false;
  app::CoreLevelContext startedLevelContext = app::CoreLevelContext::None;
  AdZoneData hintUsePowerupData;  // the free power-up hint has never been used

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("CurrentLevel", self.CurrentLevel);
    field("losePopupShownInCurrentLevelCount", self.losePopupShownInCurrentLevelCount);
    field("HasStartedLevel", self.HasStartedLevel);
    field("startedLevelContext", self.startedLevelContext);
    field("hintUsePowerupData", self.hintUsePowerupData);
  }
};

}  // namespace tilvane::storage
