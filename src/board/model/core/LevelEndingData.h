// How the level ends: its result, the condition that stopped it, scores and rewards, and the loss popups'
// state.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "board/model/core/IData.h"
#include "board/model/core/IStopConditionHandler.h"
#include "board/model/core/LevelResult.h"
#include "board/model/data/Event.h"

namespace tilvane::board {

class Item;

// A warning the level scene shows around a loss; the exit popup closes it.
class IShownWarning {
 public:
  virtual ~IShownWarning() = default;
  virtual void Close() = 0;
};

class LevelEndingData final : public IData {
 public:
  board::LevelResult LevelResult = board::LevelResult::None;
  IStopConditionHandler* StoppingCause = nullptr;
  // Special pieces placed during bonus time.
  std::vector<std::shared_ptr<Item>> CreatedExplosiveItemsInBonusTime;
  std::int32_t BaseLevelScore = 0;
  // Coins earned by the level.
  std::int32_t FinalScore = 0;
  std::int32_t FashionCash = 0;
  std::int32_t NLMedalReward = 0;
  // Extra-move packages bought in this level.
  std::int32_t LastBoughtExtraMove = 0;
  bool HasReceivedAdRewardedExtraMove = false;
  bool IsExitWarningShown = false;
  // Raised when the player continues after a loss.
  Event<> OnPlayAfterLose;
  // The live-event warning shown around the loss.
  IShownWarning* WarningController = nullptr;
  bool IsAnyClockAlarming = false;
  std::int32_t NumberOfCollectedSeasonPassItems = 0;
  std::int32_t NumberOfCollectedRewardPassItems = 0;

  std::int32_t MedalRaceTotalTicketReward() const { return _medalRaceTotalTicketReward; }
  void SetMedalRaceTotalTicketReward(std::int32_t value) { _medalRaceTotalTicketReward = value; }
  std::int32_t MedalRaceBaseTicketReward() const { return _medalRaceBaseTicketReward; }
  void SetMedalRaceBaseTicketReward(std::int32_t value) { _medalRaceBaseTicketReward = value; }
  std::int32_t MedalRaceExtraMoveTicketReward() const { return _medalRaceExtraMoveTicketReward; }
  void SetMedalRaceExtraMoveTicketReward(std::int32_t value) { _medalRaceExtraMoveTicketReward = value; }
  std::int32_t MedalRaceLoseCountCache() const { return _medalRaceLoseCountCache; }
  void SetMedalRaceLoseCountCache(std::int32_t value) { _medalRaceLoseCountCache = value; }

  void InvokeOnPlayAfterLose() { OnPlayAfterLose.Invoke(); }

  // Resets the result and the per-attempt values; the medal-race rewards, bought extra moves, the alarm flag
  // and the collected pass items stay.
  void Clear() override;

 private:
  std::int32_t _medalRaceTotalTicketReward = 0;
  std::int32_t _medalRaceBaseTicketReward = 0;
  std::int32_t _medalRaceExtraMoveTicketReward = 0;
  std::int32_t _medalRaceLoseCountCache = 0;
};

}  // namespace tilvane::board
