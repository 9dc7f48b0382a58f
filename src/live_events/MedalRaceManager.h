// Application-wide object of the live events; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "app/config/LevelDifficulty.h"
#include "app/config/CoreLevelContext.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class MedalRaceManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // Starts the event's level data afresh (a level left before any move, or lost). Until the event arrives the
  // calls are only counted.
  virtual void InitializeData(const std::function<void()>& onComplete = {}) {
    ++InitializeDataCalls;
    if (onComplete) onComplete();
  }
  int InitializeDataCalls = 0;
  // Until the event arrives its activity is set by the caller; the race plays in medal-race levels only.
  virtual bool IsEventActive() const { return IsActive; }
  virtual bool IsEventActiveInContext(app::CoreLevelContext context) const {
    return IsActive && context == app::CoreLevelContext::MedalRace;
  }
  bool IsActive = false;
  // Whether the map should open the medal-race popup first on return.
  virtual bool ShouldGoStraightToMedalRacePopup() { return false; }

  // The tickets of a won level by its difficulty. Until the event arrives the rewards are the ones set in
  // TicketsByDifficulty; a difficulty without one is an out-of-range error.
  int CalculateMedalRaceTickets(app::LevelDifficulty levelDifficulty, bool increaseGoldMedals,
                                bool useBoosterCoefficient) const {
    (void)increaseGoldMedals;
    (void)useBoosterCoefficient;
    auto it = TicketsByDifficulty.find(levelDifficulty);
    if (it == TicketsByDifficulty.end()) throw std::out_of_range("CalculateMedalRaceTickets: levelDifficulty");
    return it->second;
  }
  // The moves left turned into medals: rounded half to even and capped by the limit.
  int GetMedalRaceExtraMoveMedalsReward(int moves) {
    ExtraMoveRewardRequests.push_back(moves);
    const int medals = static_cast<int>(std::nearbyint(static_cast<double>(moves) * ExtraMoveMedalCoefficient));
    return medals < ExtraMoveMedalLimit ? medals : ExtraMoveMedalLimit;
  }
  // The base reward times the booster coefficient, when there is one (2 and more).
  int GetMedalRaceFinalReward(int baseReward, int extraMoveReward, int boosterCoefficient) const {
    (void)extraMoveReward;
    return boosterCoefficient < 2 ? baseReward : baseReward * boosterCoefficient;
  }
  struct Win {
    int medals;
    int levelNumber;
  };
  // Until the event arrives, a won level's medals are only recorded here.
  void OnMedalRaceWin(int medals, int levelNumber, const std::function<void()>& onComplete) {
    Wins.push_back({medals, levelNumber});
    if (onComplete) onComplete();
  }

  std::map<app::LevelDifficulty, int> TicketsByDifficulty{
      {app::LevelDifficulty::Normal, 0}, {app::LevelDifficulty::Hard, 0}, {app::LevelDifficulty::SuperHard, 0}};
  double ExtraMoveMedalCoefficient = 0.0;
  int ExtraMoveMedalLimit = 0;
  std::vector<int> ExtraMoveRewardRequests;
  std::vector<Win> Wins;
};

}  // namespace tilvane::live_events
