// The key both mission leagues look missions and their saved progress up by: (type, bead colour, explosion
// type, power-up type, target number), first normalised by type so that a caller's unused fields never
// count. Authored missions and saved states are compared field by field with it, so they carry None in the
// fields their type does not use (the configuration loader refuses any other value).
#pragma once
#include "app/config/SquidGameConfig.h"
#include <string>
#include <vector>

#include "app/config/Language.h"
#include "platform/core/Log.h"
#include "storage/CustomLocalizedString.h"
#include "storage/SquidGameMissionState.h"

namespace tilvane::live_events {

struct MissionLeagueKey {
  app::SquidGameMissionType type = app::SquidGameMissionType::Wins;
  board::BeadColor beadColor = board::BeadColor::None;
  board::ExplosionType explosionType = board::ExplosionType::None;
  app::PowerUpType powerUpType = app::PowerUpType::None;
  int targetNumber = 0;

  // `withExplosion` is the second generation's key; the first keeps the explosion type None.
  static MissionLeagueKey Normalised(app::SquidGameMissionType type, board::BeadColor beadColor,
                                     board::ExplosionType explosionType, app::PowerUpType powerUpType,
                                     int targetNumber, bool withExplosion) {
    MissionLeagueKey key{type, board::BeadColor::None, board::ExplosionType::None, app::PowerUpType::None,
                         targetNumber};
    if (type == app::SquidGameMissionType::CollectBeads) key.beadColor = beadColor;
    if (type == app::SquidGameMissionType::UsePowerUps) key.powerUpType = powerUpType;
    if (withExplosion && type == app::SquidGameMissionType::CollectExplosives) key.explosionType = explosionType;
    return key;
  }

  bool Matches(const app::SquidGameMission& mission, bool withExplosion) const {
    return mission.type == type && mission.beadColor == beadColor && mission.powerUpType == powerUpType &&
           mission.targetNumber == targetNumber && (!withExplosion || mission.explosionType == explosionType);
  }
  bool Matches(const storage::SquidGameMissionState& state, bool withExplosion) const {
    return state.type == type && state.beadColor == beadColor && state.powerUpType == powerUpType &&
           state.targetNumber == targetNumber && (!withExplosion || state.explosionType == explosionType);
  }

  static MissionLeagueKey Of(const app::SquidGameMission& mission, bool withExplosion) {
    return Normalised(mission.type, mission.beadColor, mission.explosionType, mission.powerUpType,
                      mission.targetNumber, withExplosion);
  }
  static MissionLeagueKey Of(const storage::SquidGameMissionState& state, bool withExplosion) {
    return Normalised(state.type, state.beadColor, state.explosionType, state.powerUpType, state.targetNumber,
                      withExplosion);
  }
};

// A new saved state for a mission: no progress, its key fields (and, in the second generation, its id) copied.
inline storage::SquidGameMissionState NewMissionState(const app::SquidGameMission& mission, bool secondGeneration) {
  storage::SquidGameMissionState state;
  state.type = mission.type;
  state.beadColor = mission.beadColor;
  state.powerUpType = mission.powerUpType;
  state.targetNumber = mission.targetNumber;
  if (secondGeneration) {
    state.explosionType = mission.explosionType;
    state.missionId = mission.missionId;
  }
  return state;
}

// Logs each catalogue index of a server list that names no mission; the lookups skip them.
inline void LogMissingMissions(const char* event, const char* field, const std::vector<int>& indices, std::size_t catalogueSize) {
  for (int index : indices)
    if (index < 0 || static_cast<std::size_t>(index) >= catalogueSize)
      core::Log::Warning(std::string(event) + ": " + field + " names mission " + std::to_string(index) +
                         ", which the catalogue does not hold; it is skipped");
}

// A server record's title in the selected locale's language, else its plain title.
inline std::string LocalizedTitle(const storage::CustomLocalizedString& localizedTitle, const std::string& title,
                                  std::string_view localeCode) {
  for (const auto& entry : localizedTitle.entries)
    if (!entry.text.empty() &&
        app::CustomLocalizedStringLanguageExtension::ToLocaleCode(static_cast<app::Language>(entry.language)) == localeCode)
      return entry.text;
  return title;
}

}  // namespace tilvane::live_events
