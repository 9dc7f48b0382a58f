// The testers' command object: jumps to levels, mini-game levels and tasks, wins or loses the level in
// play, changes the remaining moves, forces live events into their windows, resets feature data, triggers
// adverts, a test purchase and notifications, and runs social and backend diagnostics.
//
// It exists only in a developer build (settings/developer.json "developerBuild", or TILVANE_DEVELOPER_BUILD):
// the project installer binds it then and only then, so a shipped game holds no command object and
// GetInstance() stays null. Nothing in the game calls a command; the scripted driver's `debug` line is the
// testers' tool (driver/DebugCommands.h).
//
// Every dependency is injected after construction and is optional: a command whose manager or scene is
// missing does nothing. Scene commands reach their scene through its dependency resolver (level, map or
// mini-game); without a live one they do nothing. Commands report nothing to their caller beyond their
// result and the log; exceptions of the managers they call are not caught here. Main thread only.
#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/config/CoreLevelContext.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/PlaceholderFactory.h"
#include "storage/AdNetwork.h"
#include "storage/AdZone.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
struct BuildConfigs;
struct IAPConfig;
struct NLConfigs;
struct ShopPackages;
class CoreMetaData;
class GameStateManager;
class IsolateModeManager;
class ProjectData;
class SessionData;
class TilvaneEventSystemManager;
}  // namespace tilvane::app
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::server {
class CohortManager;
class DDADataManager;
class ServerData;
}  // namespace tilvane::server
namespace tilvane::level {
class DDAManager;
class LevelModelManager;
class MiniGameManager;
}  // namespace tilvane::level
namespace tilvane::economy {
class AdNetworkManager;
class ChainOfferManager;
class DecorativeItemsOfferManager;
class DoubleCoinManager;
class EndlessTreasureManager;
class IAPManager;
class LifeManager;
class LuckyBetManager;
class OfferManager;
class PiggyBankManager;
class PowerUpsManager;
class ProgressiveDiscountManager;
class ShopManager;
}  // namespace tilvane::economy
namespace tilvane::side_games {
class FashionOfferManager;
}
namespace tilvane::live_events {
struct DefinitePrizeServerData;
class CatEventManager;
class FashionGameManager;
class InstantShowDownManager;
class KnightRaceManager;
class LavaQuestManager;
class MedalRaceManager;
class MissionsManager;
class NLManager;
class NLTicketManager;
class NewMissionManager;
class NewSquidGameManager;
class NewSquidGameMissionsManager;
class ParrotEventManager;
class PrizeInBoxManager;
class RewardPassManager;
class RocketCannonManager;
class SeasonPassManager;
class SpaceRaceManager;
class SquidGameManager;
class SquidGameMissionsManager;
class SuperBallManager;
class WardrobeManager;
}  // namespace tilvane::live_events
namespace tilvane::teams {
class TeamChestManager;
class TeamsTournamentManager;
}  // namespace tilvane::teams
namespace tilvane::social {
struct ApiChannelMessageAndDeserializedContent;
class FriendHeartExchangeManager;
class FriendManager;
class HelpTeammateEventManager;
class NakamaNotificationManager;
class ReferralManager;
}  // namespace tilvane::social
namespace tilvane::ui {
class CinematicLoadingController;
class WelcomeBackManager;
}
namespace tilvane::analytics {
class NotificationManager;
}

namespace tilvane::debug_panel {

class DebuggerManager : public di::IInitializable {
 public:
  DebuggerManager();
  ~DebuggerManager() override;
  DebuggerManager(const DebuggerManager&) = delete;
  DebuggerManager& operator=(const DebuggerManager&) = delete;

  void Inject(di::Injector& in);
  // Publishes this object as the instance.
  void Initialize() override;
  // The published instance; null before Initialize (and in a build that binds none).
  static DebuggerManager* GetInstance() { return _instance; }
  // Whether this is a developer build, which alone binds the command object.
  static bool IsDeveloperBuild();

  // ---- The managers and data objects, for the testers' tool (not owned; null when not bound).
  app::GameStateManager* GameStateManager() const { return _gameStateManager; }
  const app::IAPConfig* IAPConfig() const { return _iapConfig; }
  level::LevelModelManager* LevelModelManager() const { return _levelModelManager; }
  storage::PlayerPrefsManager* PlayerPrefsManager() const { return _playerPrefsManager; }
  server::DDADataManager* DDADataManager() const { return _ddaDataManager; }
  server::CohortManager* CohortManager() const { return _cohortManager; }
  app::ProjectData* ProjectData() const { return _projectData; }
  app::CoreMetaData* CoreMetaData() const { return _coreMetaData; }
  economy::OfferManager* OfferManager() const { return _offerManager; }
  side_games::FashionOfferManager* FashionOfferManager() const { return _fashionOfferManager; }
  economy::LifeManager* LifeManager() const { return _lifeManager; }
  economy::PowerUpsManager* PowerUpsManager() const { return _powerUpsManager; }
  live_events::ParrotEventManager* ParrotEventManager() const { return _parrotEventManager; }
  live_events::CatEventManager* CatEventManager() const { return _catEventManager; }
  live_events::SeasonPassManager* SeasonPassManager() const { return _seasonPassManager; }
  live_events::RewardPassManager* RewardPassManager() const { return _rewardPassManager; }
  economy::LuckyBetManager* LuckyBetManager() const { return _luckyBetManager; }
  live_events::NewMissionManager* NewMissionManager() const { return _newMissionManager; }
  economy::DoubleCoinManager* DoubleCoinManager() const { return _doubleCoinManager; }
  economy::EndlessTreasureManager* EndlessTreasureManager() const { return _endlessTreasureManager; }
  live_events::KnightRaceManager* KnightRaceManager() const { return _knightRaceManager; }
  live_events::SpaceRaceManager* SpaceRaceManager() const { return _spaceRaceManager; }
  live_events::MedalRaceManager* MedalRaceManager() const { return _medalRaceManager; }
  teams::TeamsTournamentManager* TeamsTournamentManager() const { return _teamsTournamentManager; }
  teams::TeamChestManager* TeamChestManager() const { return _teamChestManager; }
  live_events::FashionGameManager* FashionGameManager() const { return _fashionGameManager; }
  live_events::RocketCannonManager* RocketCannonManager() const { return _rocketCannonManager; }
  social::HelpTeammateEventManager* HelpTeammateEventManager() const { return _helpTeammateEventManager; }
  economy::PiggyBankManager* PiggyBankManager() const { return _piggyBankManager; }
  economy::ChainOfferManager* ChainOfferManager() const { return _chainOfferManager; }
  ui::WelcomeBackManager* WelcomeBackManager() const { return _welcomeBackManager; }
  live_events::NLManager* NlManager() const { return _nlManager; }
  live_events::SquidGameManager* SquidGameManager() const { return _squidGameManager; }
  live_events::SquidGameMissionsManager* SquidGameMissionsManager() const { return _squidGameMissionsManager; }
  live_events::NewSquidGameManager* NewSquidGameManager() const { return _newSquidGameManager; }
  live_events::NewSquidGameMissionsManager* NewSquidGameMissionsManager() const { return _newSquidGameMissionsManager; }
  app::SessionData* SessionData() const { return _sessionData; }
  void SetSessionData(app::SessionData* value) { _sessionData = value; }
  live_events::NLTicketManager* NLTicketManager() const { return _nlTicketManager; }
  const app::NLConfigs* NlConfigs() const { return _nlConfigs; }
  live_events::MissionsManager* MissionsManager() const { return _missionsManager; }
  economy::IAPManager* IAPManager() const { return _iapManager; }
  economy::ProgressiveDiscountManager* ProgressiveDiscountManager() const { return _progressiveDiscountManager; }
  economy::DecorativeItemsOfferManager* DecorativeItemsOfferManager() const { return _decorativeItemsOfferManager; }
  server::ServerData* ServerData() const { return _serverData; }
  level::DDAManager* DDAManager() const { return _ddaManager; }
  app::TilvaneEventSystemManager* TilvaneEventSystemManager() const { return _eventSystem; }
  social::ReferralManager* ReferralManager() const { return _referralManager; }
  social::FriendManager* FriendManager() const { return _friendManager; }
  social::FriendHeartExchangeManager* FriendHeartExchangeManager() const { return _friendHeartExchangeManager; }
  social::NakamaNotificationManager* NakamaNotificationManager() const { return _nakamaNotificationManager; }
  live_events::PrizeInBoxManager* PrizeInBoxManager() const { return _prizeInBoxManager; }
  live_events::WardrobeManager* WardrobeManager() const { return _wardrobeManager; }
  analytics::NotificationManager* NotificationManager() const { return _notificationManager; }
  live_events::InstantShowDownManager* InstantShowDownManager() const { return _instantShowDownManager; }
  level::MiniGameManager* MiniGameManager() const { return _miniGameManager; }
  live_events::SuperBallManager* SuperBallManager() const { return _superBallManager; }
  live_events::LavaQuestManager* LavaQuestManager() const { return _lavaQuestManager; }

  // ---- Game commands.
  // MedalRace enters that medal-race level; any other context enters main level `levelNumber` in Main. A
  // number above the build's last level, or without level data, changes nothing.
  void LoadLevel(int levelNumber, app::CoreLevelContext context);
  // End the level in play through its ordinary win or lose path; without a level nothing happens.
  void WinLevel();
  void LoseLevel();
  // Handed to the mini-game manager, whose levels follow the main level only.
  void LoadMiniGameLevel(int levelIndex);
  // With the puzzle open it is won (once); elsewhere the mini-game manager wins the due level unplayed.
  void WinCurrentMiniGameLevel();
  // No bound: zero and negative numbers are stored as given.
  void SetRemainingMoves(int moves);
  // -1 without a level.
  int GetRemainingMoves() const;
  // Progress as if task `taskNumber` - 1 were the last done, then the map again.
  void LoadTask(int taskNumber);
  // The same for the fashion tasks (global numbering); without fashion tasks nothing changes.
  void LoadFashionTask(int taskNumber);
  void UnlockExtraVariation(const std::string& objectName, const std::string& id);

  // ---- Live-event commands: `duration` is the event's length in hours and, when pre-active, the delay in
  // minutes before it starts. A duration whose moments leave the calendar throws std::out_of_range.
  void SetParrotEventActivationData(int duration, int step);
  void SetCatEventActivationData(bool isPreActive, int duration, int step);
  void SetInstantShowDownData(bool isPreActive, int duration);
  void SetSuperBallActivationData(bool isPreActive, int duration);
  void SetLavaQuestActivationData(bool isPreActive, int duration);
  void SetSeasonPassActivationData(bool isPreActive, int duration, int step, int items, bool isGoldenTicketPurchased);
  void SetRewardPassActivationData(bool isPreActive, int duration, int step, int items, bool isGoldenTicketPurchased);
  void SetPrizeInBoxData(bool isPreActive, int duration);
  void SetLuckyBetData(bool isPreActive, int duration);
  void SetDoubleCoinData(bool isPreActive, int duration, int postActiveDuration);
  void SetEndlessTreasureData(bool isPreActive, int duration);
  void SetKnightRaceData(bool isPreActive, int duration);
  void SetSpaceRaceData(bool isPreActive, int duration);
  void SetTeamsTournamentData(bool isPreActive, int duration, int postActiveDuration);
  void SetTeamChestData(int duration, int postActiveDuration);
  void SetNewMissionData(bool isPreActive, int duration, const std::string& eventName, const std::string& missionSetId);
  void SetMedalRaceData(bool isPreActive, int duration, const std::string& eventName, const std::string& lotteryDate,
                        const live_events::DefinitePrizeServerData& firstPrize,
                        const live_events::DefinitePrizeServerData& secondPrize,
                        const live_events::DefinitePrizeServerData& thirdPrize,
                        const live_events::DefinitePrizeServerData& lotteryPrize);
  void SetFashionGameData(bool isPreActive, int duration);
  void SetRocketCannonData(bool isPreActive, int duration);
  void SetHelpTeammateEventData(bool isPreActive, int duration);
  void SetChainOfferActivationData(bool isPreActive, int duration, int groupIndex);
  void SetNLActivationData(bool isPreActive, int duration);
  void SetSquidGameActivationData(bool isPreActive, int duration);
  void SetNewSquidGameActivationData(bool isPreActive, int duration);
  void SetProgressiveDiscountActivationData(bool isPreActive, int duration);
  void SetMissionsActivationData(bool isPreActive, int duration);
  void SetDecorativeItemsOfferActivationData(bool isPreActive, int duration);
  // Negative counts lower the medals.
  void IncreaseFirstTryMedals(int increaseCount);
  // Moves the medal race's clock (in memory only).
  void IncreaseMedalRaceCurrentTime(int hours);
  void SetupParameterAfterWining(int medals);

  // ---- Advert, purchase, notification and state commands.
  // Throws when the zone is missing from the advert configuration.
  int GetAdSegmentIndex(storage::AdZone adZone);
  // Moves the FreeGem zone's last use 5 hours back (clamped at the earliest date-time).
  void CoolDownVideoAd();
  void LoadAd(storage::AdNetwork adNetwork);
  void SwitchAdProvider();
  storage::AdNetwork GetCurrentAdNetwork();
  void OpenAdNetworkDebugger();
  void TestPurchase();
  void ScheduleNotificationsNow();
  void ScheduleTestNotification(int timeFromNowSeconds);
  // Leaves for the trailer scene, which plays the opening film and comes back to the map.
  void PlayTrailer();
  void SetPiggyBankActivationData(int piggyBankCoin, int piggyBankPurchasedCount, bool isPiggyBankIntroShown);
  // `passedTime` is the last visit as a stored date-time, not a length of time.
  void SetWelcomeBackData(std::int64_t passedTime);
  void ClearWardrobeData();
  void ClearWardrobeTutorialDone();
  // Only on the map; elsewhere a log line.
  void ClearLetterClaims();
  void CheckForLetterUpdates();
  void ActiveIsolateMode();
  void ChangeStateToHelpTeamMate();

  // ---- Social and server diagnostics (the asynchronous ones return at once).
  void GetUserAccountWithUsername(const std::string& userName);
  void CloseSocket();
  void FetchTeamTournaments() {}
  void JoinGroupTournament() {}
  void SubmitScoreForWinLevel();
  void FetchRecords() {}
  void SendFriendRequestToUser(const std::string& userName);
  void DeleteAllFriends();
  void ListFriendRequests();
  void ListFriends();
  void FetchNotifs();
  void ClearNotifs();
  void CheckIfAnyoneUsedMyCode();
  void CheckIfTheUserIUsedHerReferralCodeAcceptedMeOrNot();
  void PrintUsedRefCodesData();
  void SendInvitationToUser(const std::string& userId);
  void OpenChannelWithAllAcceptedFriendsAndCacheInvitationsList();
  void GetInvitationsSentForMe();
  void GetInvitationsSentFromMe();
  void AcceptInvitation(const std::string& groupName);
  void RejectInvitation(const std::string& groupName);
  void GetInvitationStatusForUser(const std::string& userId);
  void DeleteAllMsgs();
  void PrintIdAndUsername();
  void SendHeart(const std::string& userId, const std::string& correspondingRequestMsg);
  void CacheClaimableHearts();
  void ClaimHeart(const std::string& msgId);
  void SendHeartRequestToFriend(const std::string& friendId);

  // The invitation kept by GetInvitationsSentForMe; null before one.
  const social::ApiChannelMessageAndDeserializedContent* CachedMessage() const { return _cachedMsg.get(); }

  // A date-time in Unix seconds with the device's offset, low 32 bits kept as a signed number.
  static std::int32_t GetUnixTime(std::chrono::system_clock::time_point localTime);

 private:
  void LoadMainLevel(int levelNumber);
  void LoadMedalRaceLevel(int levelNumber);
  // The smallest and largest fashion task numbers (999999999 and -1 without fashion tasks).
  std::pair<int, int> FindFirstAndLastFashionGameTaskNumber() const;
  int FindFashionProgressBarTaskNumber(int taskNumber) const;

  static inline DebuggerManager* _instance = nullptr;

  // Of the commands themselves.
  const app::ShopPackages* _packages = nullptr;
  economy::ShopManager* _shopManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  economy::AdNetworkManager* _adNetworkManager = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;
  std::unique_ptr<social::ApiChannelMessageAndDeserializedContent> _cachedMsg;

  // The properties.
  app::GameStateManager* _gameStateManager = nullptr;
  const app::IAPConfig* _iapConfig = nullptr;
  level::LevelModelManager* _levelModelManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  server::DDADataManager* _ddaDataManager = nullptr;
  server::CohortManager* _cohortManager = nullptr;
  app::ProjectData* _projectData = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  economy::OfferManager* _offerManager = nullptr;
  side_games::FashionOfferManager* _fashionOfferManager = nullptr;
  economy::LifeManager* _lifeManager = nullptr;
  economy::PowerUpsManager* _powerUpsManager = nullptr;
  live_events::ParrotEventManager* _parrotEventManager = nullptr;
  live_events::CatEventManager* _catEventManager = nullptr;
  live_events::SeasonPassManager* _seasonPassManager = nullptr;
  live_events::RewardPassManager* _rewardPassManager = nullptr;
  economy::LuckyBetManager* _luckyBetManager = nullptr;
  live_events::NewMissionManager* _newMissionManager = nullptr;
  economy::DoubleCoinManager* _doubleCoinManager = nullptr;
  economy::EndlessTreasureManager* _endlessTreasureManager = nullptr;
  live_events::KnightRaceManager* _knightRaceManager = nullptr;
  live_events::SpaceRaceManager* _spaceRaceManager = nullptr;
  live_events::MedalRaceManager* _medalRaceManager = nullptr;
  teams::TeamsTournamentManager* _teamsTournamentManager = nullptr;
  teams::TeamChestManager* _teamChestManager = nullptr;
  live_events::FashionGameManager* _fashionGameManager = nullptr;
  live_events::RocketCannonManager* _rocketCannonManager = nullptr;
  social::HelpTeammateEventManager* _helpTeammateEventManager = nullptr;
  economy::PiggyBankManager* _piggyBankManager = nullptr;
  economy::ChainOfferManager* _chainOfferManager = nullptr;
  ui::WelcomeBackManager* _welcomeBackManager = nullptr;
  di::PlaceholderFactory<ui::CinematicLoadingController*>* _trailerLoaderFactory = nullptr;
  live_events::NLManager* _nlManager = nullptr;
  live_events::SquidGameManager* _squidGameManager = nullptr;
  live_events::SquidGameMissionsManager* _squidGameMissionsManager = nullptr;
  live_events::NewSquidGameManager* _newSquidGameManager = nullptr;
  live_events::NewSquidGameMissionsManager* _newSquidGameMissionsManager = nullptr;
  app::SessionData* _sessionData = nullptr;
  live_events::NLTicketManager* _nlTicketManager = nullptr;
  const app::NLConfigs* _nlConfigs = nullptr;
  live_events::MissionsManager* _missionsManager = nullptr;
  economy::IAPManager* _iapManager = nullptr;
  economy::ProgressiveDiscountManager* _progressiveDiscountManager = nullptr;
  economy::DecorativeItemsOfferManager* _decorativeItemsOfferManager = nullptr;
  server::ServerData* _serverData = nullptr;
  level::DDAManager* _ddaManager = nullptr;
  app::TilvaneEventSystemManager* _eventSystem = nullptr;
  social::ReferralManager* _referralManager = nullptr;
  social::FriendManager* _friendManager = nullptr;
  social::FriendHeartExchangeManager* _friendHeartExchangeManager = nullptr;
  social::NakamaNotificationManager* _nakamaNotificationManager = nullptr;
  live_events::PrizeInBoxManager* _prizeInBoxManager = nullptr;
  live_events::WardrobeManager* _wardrobeManager = nullptr;
  analytics::NotificationManager* _notificationManager = nullptr;
  live_events::InstantShowDownManager* _instantShowDownManager = nullptr;
  level::MiniGameManager* _miniGameManager = nullptr;
  live_events::SuperBallManager* _superBallManager = nullptr;
  live_events::LavaQuestManager* _lavaQuestManager = nullptr;
};

}  // namespace tilvane::debug_panel
