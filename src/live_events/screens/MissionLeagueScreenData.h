// One mission league as its screens read it: the managers, the saved run and the configuration of either
// generation behind one face, so that the twin screens of both generations share their rules. Each
// generation's data is bound once (application-wide) and read only on the main thread; a missing manager or
// record reads as an idle event (no phase, no prize, empty texts).
#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "live_events/IMissionLeagueScreens.h"
#include "live_events/screens/IMissionLeagueMapFlow.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
struct BuildConfigs;
struct NewSquidGameConfig;
struct SquidGameConfig;
struct SquidGameLeaderboardReward;
class StringDatabase;
}  // namespace tilvane::app
namespace tilvane::storage {
class NewSquidGameData;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::live_events {

class BaseLiveEventManager;
class MissionLeagueTournamentManager;
class NewSquidGameManager;
class NewSquidGameMissionsManager;
class NewSquidGameTournamentManager;
class SquidGameManager;
class SquidGameMissionsManager;
class SquidGameTournamentManager;
struct DefinitePrizeServerData;

class MissionLeagueScreenData {
 public:
  enum class Phase { None, PreActive, Active, PostActive };

  virtual ~MissionLeagueScreenData() = default;

  virtual MissionLeagueGeneration Generation() const = 0;
  virtual BaseLiveEventManager* Manager() const = 0;
  virtual MissionLeagueTournamentManager* Tournament() const = 0;
  // The map state that opens this league and its pre-activation popup.
  MissionLeagueMapState EventState() const;
  MissionLeagueMapPopup PreActivationPopup() const;

  virtual std::string Title() const = 0;
  virtual std::string VideoUrl() const = 0;
  virtual int DefinitePrize() const = 0;
  virtual bool IsActivationPopupShown() const = 0;
  virtual void SetIsActivationPopupShown(bool value) = 0;
  virtual bool IsTutorialDone() const = 0;
  virtual int ActiveMinLevel() const = 0;
  virtual bool HasNotifBadgeForButton() const = 0;
  virtual bool CanClaimRewards() const = 0;
  virtual void ClaimRewards(std::function<void()> callback) = 0;
  virtual const app::SquidGameLeaderboardReward* GetRankingRewards(int ranking) const = 0;
  // The reward row of a prize id; the row of `defaultRewardId` when no row has the id; null without rows.
  virtual const app::SquidGameLeaderboardReward* GetPrizeWithId(const std::string& rewardId) const = 0;
  // The saved first, second or third prize (place 1 to 3); null for any other place.
  virtual const DefinitePrizeServerData* PlacePrize(int place) const = 0;
  // The prize whose picture the map button shows in the domestic edition.
  virtual const DefinitePrizeServerData* HudPrize() const = 0;

  Phase CurrentPhase() const;
  std::chrono::seconds RemainingTime() const;
  bool IsBannedFromLeaderBoard() const;
  int CurrentLevel() const;
  bool IsForeign() const;
  // A saved prize's name in the selected language, else its first localized name, else its plain name.
  std::string PrizeName(const DefinitePrizeServerData& prize) const;
  const app::StringDatabase* Strings() const { return _strings; }

 protected:
  void InjectCommon(di::Injector& in);
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::StringDatabase* _strings = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
};

class SquidGameScreenData final : public MissionLeagueScreenData {
 public:
  void Inject(di::Injector& in);

  MissionLeagueGeneration Generation() const override { return MissionLeagueGeneration::First; }
  BaseLiveEventManager* Manager() const override;
  MissionLeagueTournamentManager* Tournament() const override;
  std::string Title() const override;
  std::string VideoUrl() const override;
  int DefinitePrize() const override;
  bool IsActivationPopupShown() const override;
  void SetIsActivationPopupShown(bool value) override;
  bool IsTutorialDone() const override;
  int ActiveMinLevel() const override;
  bool HasNotifBadgeForButton() const override;
  bool CanClaimRewards() const override;
  void ClaimRewards(std::function<void()> callback) override;
  const app::SquidGameLeaderboardReward* GetRankingRewards(int ranking) const override;
  const app::SquidGameLeaderboardReward* GetPrizeWithId(const std::string& rewardId) const override;
  const DefinitePrizeServerData* PlacePrize(int place) const override;
  const DefinitePrizeServerData* HudPrize() const override { return PlacePrize(1); }

  int WeekNumber() const;
  int TotalWeeks() const;
  int Score() const;
  SquidGameManager* EventManager() const { return _manager; }
  SquidGameMissionsManager* MissionsManager() const { return _missionsManager; }

 private:
  SquidGameManager* _manager = nullptr;
  SquidGameTournamentManager* _tournament = nullptr;
  SquidGameMissionsManager* _missionsManager = nullptr;
  const app::SquidGameConfig* _config = nullptr;
};

class NewSquidGameScreenData final : public MissionLeagueScreenData {
 public:
  void Inject(di::Injector& in);

  MissionLeagueGeneration Generation() const override { return MissionLeagueGeneration::Second; }
  BaseLiveEventManager* Manager() const override;
  MissionLeagueTournamentManager* Tournament() const override;
  std::string Title() const override;
  std::string VideoUrl() const override;
  int DefinitePrize() const override;
  bool IsActivationPopupShown() const override;
  void SetIsActivationPopupShown(bool value) override;
  bool IsTutorialDone() const override;
  int ActiveMinLevel() const override;
  bool HasNotifBadgeForButton() const override;
  bool CanClaimRewards() const override;
  void ClaimRewards(std::function<void()> callback) override;
  const app::SquidGameLeaderboardReward* GetRankingRewards(int ranking) const override;
  const app::SquidGameLeaderboardReward* GetPrizeWithId(const std::string& rewardId) const override;
  const DefinitePrizeServerData* PlacePrize(int place) const override;
  // The golden lottery prize.
  const DefinitePrizeServerData* HudPrize() const override;

  NewSquidGameManager* EventManager() const { return _manager; }
  NewSquidGameMissionsManager* MissionsManager() const { return _missionsManager; }
  const app::NewSquidGameConfig* Config() const { return _config; }
  // The run's saved data; null without the player's data.
  storage::NewSquidGameData* Saved() const;

 private:
  NewSquidGameManager* _manager = nullptr;
  NewSquidGameTournamentManager* _tournament = nullptr;
  NewSquidGameMissionsManager* _missionsManager = nullptr;
  const app::NewSquidGameConfig* _config = nullptr;
};

}  // namespace tilvane::live_events
