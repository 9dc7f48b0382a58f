// One league mission's progress, as both generations of the mission league keep it, and one day's
// missions of the second generation.
#pragma once
#include <vector>

#include "board/model/data/BeadColor.h"
#include "board/model/data/ExplosionType.h"
#include "app/config/PowerUpType.h"
#include "app/config/SquidGameConfig.h"

namespace tilvane::storage {

using SquidGameMissionType = app::SquidGameMissionType;

struct SquidGameMissionState {
  // Starts at the enumeration's zero value, not at a None like the three members below, so a
  // default state does not show that its type is still to be set.
  SquidGameMissionType type = {};
  board::BeadColor beadColor = board::BeadColor::None;
  board::ExplosionType explosionType = board::ExplosionType::None;
  app::PowerUpType powerUpType = app::PowerUpType::None;
  // A plain flag: nothing in this struct compares the numbers below with each other, so code that
  // changes them has to set it too.
  bool isDone = false;
  int value = 0;
  int submitted = 0;
  int customTotal = 0;
  int targetNumber = 0;
  int numberOfDoneCnt = 0;
  int missionId = 0;

  // The three colour, explosion and power-up members are visited whatever the type is, so a state
  // has the same fields for each kind of mission.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("type", self.type);
    field("beadColor", self.beadColor);
    field("explosionType", self.explosionType);
    field("powerUpType", self.powerUpType);
    field("isDone", self.isDone);
    field("value", self.value);
    field("submitted", self.submitted);
    field("customTotal", self.customTotal);
    field("targetNumber", self.targetNumber);
    field("numberOfDoneCnt", self.numberOfDoneCnt);
    field("missionId", self.missionId);
  }
};

// Gives one day's list a record of its own, so that several days can be kept as a list of records.
struct DailyMissionsState {
  std::vector<SquidGameMissionState> dayMissionStates;

  // The single field is a list whose elements are records with their own Fields.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("dayMissionStates", self.dayMissionStates);
  }
};

}  // namespace tilvane::storage
