// The kinds of live event, by their stored values.
#pragma once
#include <cstdint>

namespace tilvane::live_events {

// Numbers the kinds of live event with explicit 32-bit values, where None is 0 and so matches a
// zero-initialised field. Since the numbers are stored, existing entries must keep theirs and a
// new kind needs an unused one.
enum class LiveEventType : std::int32_t {
  None = 0,
  SeasonPass = 1,
  RewardPass = 2,
  NL = 3,
  ProgressiveOffer = 4,
  Cat = 5,
  Parrot = 6,
  Missions = 7,
  ProgressiveDiscount = 8,
  InstallmentOffer = 9,
  LuckyBet = 10,
  RocketCannon = 11,
  HelpTeammate = 12,
  ClanTournament = 13,
  SquidGame = 14,
  DoubleCoin = 15,
  EndlessTreasure = 16,
  DecorativeItems = 17,
  FashionGame = 18,
  ChainOffer = 19,
  MedalRace = 20,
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
