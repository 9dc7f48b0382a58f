// Daily reward, lucky wheel, task-list advert and social-network rewards. The reactive values start
// false whatever is stored and follow later assignments only.
#pragma once
#include <cstdint>

#include "platform/core/Event.h"
#include "platform/rx/ReactiveProperty.h"
#include "storage/DatabaseModel.h"
#include "storage/RewardDataModel.h"

namespace tilvane::storage {

// Most setters here only store their value. The Instagram, Telegram and Facebook ones also force a
// notification through SetNotified, and the daily reward and Rubika setters have bodies of their
// own. None of them gives out a reward; they record that something happened.
class RewardData final : public DatabaseModel<RewardDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  // With a daily reward stored as true, this still reads false after a start until
  // SetHasDailyReward is called. A view that needs the state at once asks HasDailyReward().
  rx::ReactiveProperty<bool> HasDailyRewardRx;
  rx::ReactiveProperty<bool> HasReceivedInstagramRewardRx;
  rx::ReactiveProperty<bool> HasReceivedTelegramRewardRx;
  rx::ReactiveProperty<bool> HasReceivedFacebookRewardRx;
  // Carries no value and is raised by each call of the setter, also with false or an unchanged
  // value. The field is written first, so a handler can read HasReceivedRubikaReward() for the new
  // state.
  core::Event<> OnReceivedRubikaReward;

  std::int64_t LastDailyRewardTime() const { return DataModel.LastDailyRewardTime; }
  void SetLastDailyRewardTime(std::int64_t value) { Set(DataModel.LastDailyRewardTime, value); }
  bool HasDailyReward() const { return DataModel.HasDailyReward; }
  // Saved locally only: the server copy follows with the next mirrored save of this object.
  void SetHasDailyReward(bool value);
  // The run of days is not worked out from LastDailyRewardTime: setting either leaves the other
  // alone, so the caller extends or restarts the run itself.
  int DailyRewardDaysInARow() const { return DataModel.DailyRewardDaysInARow; }
  void SetDailyRewardDaysInARow(int value) { Set(DataModel.DailyRewardDaysInARow, value); }
  bool HasReceivedInstagramReward() const { return DataModel.hasReceivedInstagramReward; }
  // Also notifies when the value is unchanged, so a handler may run more than once for one reward.
  void SetHasReceivedInstagramReward(bool value) {
    SetNotified(DataModel.hasReceivedInstagramReward, HasReceivedInstagramRewardRx, value);
  }
  bool HasReceivedTelegramReward() const { return DataModel.hasReceivedTelegramReward; }
  void SetHasReceivedTelegramReward(bool value) {
    SetNotified(DataModel.hasReceivedTelegramReward, HasReceivedTelegramRewardRx, value);
  }
  bool HasReceivedFacebookReward() const { return DataModel.hasReceivedFacebookReward; }
  void SetHasReceivedFacebookReward(bool value) {
    SetNotified(DataModel.hasReceivedFacebookReward, HasReceivedFacebookRewardRx, value);
  }
  bool HasReceivedRubikaReward() const { return DataModel.hasReceivedRubikaReward; }
  void SetHasReceivedRubikaReward(bool value);

  // Binary dates, but for FreeWheelUnusedLocalTime.
  std::int64_t LastTaskListAdTime() const { return DataModel.lastTaskListAdTime; }
  void SetLastTaskListAdTime(std::int64_t value) { Set(DataModel.lastTaskListAdTime, value); }
  // The server's time and the local time of the last free wheel are separate fields; setting one
  // does not move the other, so a caller that wants them to agree sets both.
  std::int64_t LastFreeWheelServerTime() const { return DataModel.lastFreeWheelServerTime; }
  void SetLastFreeWheelServerTime(std::int64_t value) { Set(DataModel.lastFreeWheelServerTime, value); }
  std::int64_t LastFreeWheelLocalTime() const { return DataModel.lastFreeWheelLocalTime; }
  void SetLastFreeWheelLocalTime(std::int64_t value) { Set(DataModel.lastFreeWheelLocalTime, value); }
  // Not a binary date like its neighbours, so it must not be decoded as one or compared with them.
  std::int64_t FreeWheelUnusedLocalTime() const { return DataModel.freeWheelUnusedLocalTime; }
  void SetFreeWheelUnusedLocalTime(std::int64_t value) { Set(DataModel.freeWheelUnusedLocalTime, value); }
  std::int64_t LastAdWheelLocalTime() const { return DataModel.lastAdWheelLocalTime; }
  void SetLastAdWheelLocalTime(std::int64_t value) { Set(DataModel.lastAdWheelLocalTime, value); }
  // A stored flag, not a result of the wheel times above: time passing does not turn it on, so the
  // caller has to set it. The same holds for HasAdLuckyWheel.
  bool HasFreeLuckyWheel() const { return DataModel.hasFreeWheel; }
  void SetHasFreeLuckyWheel(bool value) { Set(DataModel.hasFreeWheel, value); }
  bool HasAdLuckyWheel() const { return DataModel.hasAdWheel; }
  void SetHasAdLuckyWheel(bool value) { Set(DataModel.hasAdWheel, value); }
  // Stored as given, with no range test here; code that uses the level as an index must check it.
  int LuckyWheelLevel() const { return DataModel.luckyWheelLevel; }
  void SetLuckyWheelLevel(int value) { Set(DataModel.luckyWheelLevel, value); }
  bool IsLuckyWheelTutorialDone() const { return DataModel.isLuckyWheelTutorialDone; }
  void SetIsLuckyWheelTutorialDone(bool value) { Set(DataModel.isLuckyWheelTutorialDone, value); }
  // Reading does not clear the flag; whoever shows the message sets it back to false.
  bool ShowAccountRetrievedMessage() const { return DataModel.showAccountRetrievedMessage; }
  void SetShowAccountRetrievedMessage(bool value) { Set(DataModel.showAccountRetrievedMessage, value); }
  std::int64_t LastHudButtonSponsoringRewardTime() const { return DataModel.lastHudButtonSponsoringRewardTime; }
  void SetLastHudButtonSponsoringRewardTime(std::int64_t value) {
    Set(DataModel.lastHudButtonSponsoringRewardTime, value);
  }

 private:
  // The field is written first, so a subscriber that reads the getter sees the new value. The
  // notification is forced because the reactive value starts false whatever is stored: setting
  // false over a stored true would otherwise look like no change to it.
  void SetNotified(bool& field, rx::ReactiveProperty<bool>& reactive, bool value) {
    field = value;
    reactive.SetValueAndForceNotify(value);
    SaveJsonObject(false);
  }
};

}  // namespace tilvane::storage
