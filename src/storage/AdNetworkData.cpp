/*
 * Keeps the advert state in one saved model, whose zone records are handed out by reference and
 * then changed through setters that take the record back. The daily check compares UTC calendar
 * dates and clears the stage, step and used capacities together.
 */
#include "storage/AdNetworkData.h"

#include <stdexcept>
#include <string>

#include "app/services/Utils.h"
#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<AdNetworkDataModel>;

void AdNetworkData::SetCurrentUsedAdCapacities(const std::map<AdNetwork, int>& value) {
  // The pairs are refilled in place, not through Set, so the save has to follow explicitly.
  DataModel.currentUsedAdCapacities.FromDictionary(value);
  SaveJsonObject(false);
}

app::DateTime AdNetworkData::LastAdStageResetDateTime() const {
  return BinaryDate::ToDateTime(DataModel.lastAdStageResetDateTime);
}

void AdNetworkData::SetLastAdStageResetDateTime(const app::DateTime& value) {
  // Utils::ToDateTime converts both ways: given a date it yields the 64-bit number, given the
  // number the date.
  Set(DataModel.lastAdStageResetDateTime, app::Utils::ToDateTime(value));
}

// The reference points into the model itself, so a change made through it stays in memory until
// something saves.
AdZoneData& AdNetworkData::GetAdZoneData(AdZone zone) {
  switch (zone) {
    case AdZone::FreeLife: return DataModel.freeLife;
    case AdZone::FreeRainbow: return DataModel.freeRainbow;
    case AdZone::FreeGem: return DataModel.freeGem;
    case AdZone::ExtraMove: return DataModel.extraMove;
    case AdZone::PreLevelExtraMove: return DataModel.preLevelExtraMove;
    case AdZone::ExtraGem: return DataModel.extraGem;
    case AdZone::LuckyWheel: return DataModel.luckyWheel;
    case AdZone::TaskListRewarded: return DataModel.taskListRewarded;
    case AdZone::TaskListNativeBanner: return DataModel.taskListNative;
    case AdZone::None: throw std::invalid_argument("AdZone was passed as: " + std::string(AdZoneName(zone)) + "!!!");
  }
  // Reached only by a number cast to AdZone that matches no member.
  throw std::out_of_range("adZone");
}

void AdNetworkData::SetLastUsedTime(AdZoneData& record, std::int64_t value) { Set(record.lastUsedTime, value); }

void AdNetworkData::SetUsedInADayCount(AdZoneData& record, int value) { Set(record.usedInADayCount, value); }

void AdNetworkData::UpdateVisitedAdStagesToToday() {
  const app::DateTime today = app::DateTime::UtcNow();
  // 0 means no reset has happened yet, so it goes straight to the reset without being read as a
  // date.
  if (DataModel.lastAdStageResetDateTime != 0) {
    const app::DateTime last = BinaryDate::ToDateTime(DataModel.lastAdStageResetDateTime);
    // The calendar date counts, not 24 elapsed hours: a reset at 23:59 UTC is followed by another
    // at 00:01. A stored date later than today, after the clock was set back, also resets.
    if (last.Day() == today.Day() && last.Month() == today.Month() && last.Year() == today.Year()) return;
  }
  DataModel.currentAdStage = 0;
  DataModel.currentAdStageStep = 0;
  DataModel.currentUsedAdCapacities.pairs.clear();
  // Uses the same reading of the clock as the comparison, so passing midnight in between cannot
  // stamp a different day.
  DataModel.lastAdStageResetDateTime = app::Utils::ToDateTime(today);
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
