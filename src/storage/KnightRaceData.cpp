/*
 * Edits the rivals' records by position and saves after each edit. The indexed setters reach their
 * record through BotAt, whose throw comes before the assignment and the save, so a bad index
 * leaves the model as it was. Race logic that changes records in place calls OnBotDataChanged to
 * save them.
 */
#include "storage/KnightRaceData.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<KnightRaceDataModel>;

void KnightRaceData::AddBotData(storage::BotData knightRaceBotData) {
  DataModel.botData.push_back(std::move(knightRaceBotData));
  SaveJsonObject(false);
}

void KnightRaceData::SetKnightRaceBot(int botIndex, storage::BotData newData) {
  BotAt(botIndex) = std::move(newData);
  SaveJsonObject(false);
}

void KnightRaceData::SetBotScore(int botIndex, float value) {
  BotAt(botIndex).score = value;
  SaveJsonObject(false);
}

void KnightRaceData::SetLastSeenScore(int botIndex, int value) {
  BotAt(botIndex).lastSeenScore = value;
  SaveJsonObject(false);
}

void KnightRaceData::SetHasReachedEnd(int botIndex, bool value) {
  BotAt(botIndex).hasReachedEnd = value;
  SaveJsonObject(false);
}

void KnightRaceData::SetStaticRank(int botIndex, int staticRank) {
  BotAt(botIndex).staticRank = staticRank;
  SaveJsonObject(false);
}

void KnightRaceData::SetLastScoreSubmissionTime(int botIndex, const app::DateTime& time) {
  BotAt(botIndex).lastScoreSubmittedTime = time.ToBinary();
  SaveJsonObject(false);
}

void KnightRaceData::OnBotDataChanged() { SaveJsonObject(false); }

// With three bots, 0 to 2 pass while -1 and 3 throw. The sign is tested first, so the cast to an
// unsigned type sees no negative number. The returned reference is good only until the list grows
// or is replaced, so use it at once.
storage::BotData& KnightRaceData::BotAt(int botIndex) {
  if (botIndex < 0 || static_cast<std::size_t>(botIndex) >= DataModel.botData.size())
    throw std::out_of_range("[" + Key() + "]: No bot at index " + std::to_string(botIndex) + " of " +
                            std::to_string(DataModel.botData.size()) + ".");
  return DataModel.botData[static_cast<std::size_t>(botIndex)];
}

}  // namespace tilvane::storage
