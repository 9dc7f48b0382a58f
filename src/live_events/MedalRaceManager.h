// Application-wide object of the live events; it starts with the application, runs every frame.
// Its race behaviour arrives with its feature; what it does now is fetch the last race's winners when it
// starts, for the loading screen that enters a medal-race level (IMedalRaceWinners).
#pragma once
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "app/config/LevelDifficulty.h"
#include "app/config/CoreLevelContext.h"
#include "app/services/MedalRaceWinners.h"
#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct MedalRaceConfig;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class IServerStorage;
}

namespace tilvane::live_events {

class MedalRaceManager : public di::IInitializable, public di::ITickable, public app::IMedalRaceWinners {
 public:
  using Interfaces = di::Interfaces<app::IMedalRaceWinners>;

  // The public document the server writes when a race has been decided.
  static constexpr const char* WinnersCollection = "medalrace";
  static constexpr const char* WinnersKey = "winners";
  static constexpr std::size_t WinnersCount = 3;

  void Inject(di::Injector& in);
  // Fetches the last race's winners (DownloadWinnersNames).
  void Initialize() override;
  void Tick() override;

  // Reads the winners' document; only a record with exactly three names is kept, anything else (no
  // document, text that is not the record, another count) keeps what was there. Without the server's
  // storage bound nothing is read. A read still waiting ends with the manager.
  void DownloadWinnersNames();
  bool HasGotWinners() const override { return _hasGotWinners; }
  const app::WinnersNames& GetWinnersNames() const override { return _winnersNames; }
  // The first leaderboard prize of the race's configuration with that reward id, or null.
  const app::MedalRaceLeaderboardReward* GetRewardWithId(const std::string& id) const override;
  // Takes the winners' document as the server sent it; false when it was not kept.
  bool ReceiveWinnersNames(const std::string& jsonValue);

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
  // Whether the map may open a race popup by itself, and which handler's (the activation or the main popup,
  // or none); until the event arrives, what a test or tool sets.
  bool CanShowPopup() const { return PopupReady; }
  const std::type_info* GetCurrentPopupHandlerType() const { return CurrentPopupHandlerType; }
  bool PopupReady = false;
  const std::type_info* CurrentPopupHandlerType = nullptr;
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

 private:
  async::Task<> DownloadWinnersNamesRoutine();

  storage::IServerStorage* _serverStorage = nullptr;
  const app::MedalRaceConfig* _medalRaceConfig = nullptr;
  app::WinnersNames _winnersNames;
  bool _hasGotWinners = false;
  async::Task<> _winnersDownload;
};

}  // namespace tilvane::live_events
