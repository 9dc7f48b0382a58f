// The stored shape of the small reward features: daily reward, lucky wheel, task-list advert and the
// social-network rewards. Time stamps marked so are binary dates of local times.
#pragma once
#include <cstdint>

#include "storage/BinaryDate.h"

namespace tilvane::storage {

struct RewardDataModel {
  std::int64_t LastDailyRewardTime = 0;
  bool HasDailyReward = false;
  int DailyRewardDaysInARow = 0;
  bool hasReceivedInstagramReward = false;
  bool hasReceivedTelegramReward = false;
  bool hasReceivedFacebookReward = false;
  bool hasReceivedRubikaReward = false;
  std::int64_t lastTaskListAdTime = BinaryDate::LocalNow(BinaryDate::Day);                 // binary date
  std::int64_t lastFreeWheelServerTime = BinaryDate::LocalNow();                           // binary date
  std::int64_t lastFreeWheelLocalTime = BinaryDate::LocalNow(2 * BinaryDate::Day);         // binary date
  std::int64_t freeWheelUnusedLocalTime = 0;
  std::int64_t lastAdWheelLocalTime = BinaryDate::LocalNow(2 * BinaryDate::Day);           // binary date
  bool hasFreeWheel = true;
  bool hasAdWheel = false;
  int luckyWheelLevel = 0;
  bool isLuckyWheelTutorialDone = false;
  bool showAccountRetrievedMessage = false;
  std::int64_t lastHudButtonSponsoringRewardTime = BinaryDate::LocalNow(365 * BinaryDate::Day);  // binary date

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("LastDailyRewardTime", self.LastDailyRewardTime);
    field("HasDailyReward", self.HasDailyReward);
    field("DailyRewardDaysInARow", self.DailyRewardDaysInARow);
    field("hasReceivedInstagramReward", self.hasReceivedInstagramReward);
    field("hasReceivedTelegramReward", self.hasReceivedTelegramReward);
    field("hasReceivedFacebookReward", self.hasReceivedFacebookReward);
    field("hasReceivedRubikaReward", self.hasReceivedRubikaReward);
    field("lastTaskListAdTime", self.lastTaskListAdTime);
    field("lastFreeWheelServerTime", self.lastFreeWheelServerTime);
    field("lastFreeWheelLocalTime", self.lastFreeWheelLocalTime);
    field("freeWheelUnusedLocalTime", self.freeWheelUnusedLocalTime);
    field("lastAdWheelLocalTime", self.lastAdWheelLocalTime);
    field("hasFreeWheel", self.hasFreeWheel);
    field("hasAdWheel", self.hasAdWheel);
    field("luckyWheelLevel", self.luckyWheelLevel);
    field("isLuckyWheelTutorialDone", self.isLuckyWheelTutorialDone);
    field("showAccountRetrievedMessage", self.showAccountRetrievedMessage);
    field("lastHudButtonSponsoringRewardTime", self.lastHudButtonSponsoringRewardTime);
  }
};

}  // namespace tilvane::storage
