// One league mission's progress, as both generations of the mission league keep it, and one day's
// missions of the second generation.
#pragma once
#include <vector>

#include "board/model/data/BeadColor.h"
#include "board/model/data/ExplosionType.h"
#include "app/config/PowerUpType.h"

namespace tilvane::storage {

// The kinds of league mission. The numbers are stored; no kind has the value 13.
enum class SquidGameMissionType {
  InvitationMessage = 1,
  Instagram = 2,
  WinsInARow = 3,
  Wins = 4,
  CollectBeads = 5,
  UsePowerUps = 6,
  InvitationCode = 7,
  CollectCoins = 8,
  CatEvent = 9,
  ProgressiveDiscountStep = 10,
  SeasonPassGoldenTicket = 11,
  SeasonPassStep = 12,
  ParrotEventStep = 14,
  NLLevel = 15,
  EndlessTreasureStep = 16,
  ProgressiveDiscountPurchase = 17,
  Purchase = 18,
  FashionGameTask = 19,
  ChainOfferPurchase = 20,
  LevelPlay = 21,
  CollectExplosives = 22,
  RewardPassGoldenTicket = 23,
};

struct SquidGameMissionState {
  SquidGameMissionType type = {};
  board::BeadColor beadColor = board::BeadColor::None;
  board::ExplosionType explosionType = board::ExplosionType::None;
  app::PowerUpType powerUpType = app::PowerUpType::None;
  bool isDone = false;
  int value = 0;
  int submitted = 0;
  int customTotal = 0;
  int targetNumber = 0;
  int numberOfDoneCnt = 0;
  int missionId = 0;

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

struct DailyMissionsState {
  std::vector<SquidGameMissionState> dayMissionStates;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("dayMissionStates", self.dayMissionStates);
  }
};

}  // namespace tilvane::storage
