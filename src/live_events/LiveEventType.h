// The kinds of live event, by their stored values. Only the kinds the level scene shows an icon for are named
// so far; the numbering leaves room for the others, which come with their events.
#pragma once
#include <cstdint>

namespace tilvane::live_events {

enum class LiveEventType : std::int32_t {
  None = 0,
  SeasonPass = 1,
  RewardPass = 2,
  Parrot = 6,
  RocketCannon = 11,
  TeamsTournament = 21,
  TeamChest = 22,
  KnightRace = 23,
  NewMission = 24,
  InstantShowDown = 25,
  SpaceRace = 26,
  SuperBall = 27,
  LavaQuest = 28,
};

}  // namespace tilvane::live_events
