// The live-event commands: each forces one run of an event for this player, placed around the device's
// clock, through the event manager's debugger entry.
#include <chrono>
#include <map>
#include <stdexcept>
#include <string>

#include "app/config/BuildConfigs.h"
#include "debug_panel/DebuggerConstants.h"
#include "debug_panel/DebuggerManager.h"
#include "economy/offers/ChainOfferManager.h"
#include "economy/offers/DecorativeItemsOfferManager.h"
#include "economy/offers/DoubleCoinManager.h"
#include "economy/offers/EndlessTreasureManager.h"
#include "economy/offers/LuckyBetManager.h"
#include "economy/shop/ProgressiveDiscountManager.h"
#include "live_events/CatEventManager.h"
#include "live_events/FashionGameManager.h"
#include "live_events/MissionsManager.h"
#include "live_events/NewSquidGameManager.h"
#include "live_events/PrizeInBoxManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/SquidGameManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "platform/core/Clock.h"
#include "server/LiveEventsRemoteConfig.h"
#include "server/ServerData.h"
#include "social/HelpTeammateEventManager.h"
#include "storage/MedalRaceData.h"
#include "storage/PlayerPrefsManager.h"
#include "teams/TeamChestManager.h"
#include "teams/TeamsTournamentManager.h"

namespace tilvane::debug_panel {

namespace {

using Parameters = std::map<std::string, std::string>;
using LocalTime = std::chrono::system_clock::time_point;

// The calendar a date-time can hold: 0001-01-01 to 9999-12-31, in Unix seconds. A moment outside it is
// refused, as the date-time arithmetic would fail.
constexpr std::int64_t kEarliestUnixSeconds = -62135596800;
// The bound is the last whole second of the calendar and is itself accepted, because Shifted
// refuses only values beyond it.
constexpr std::int64_t kLatestUnixSeconds = 253402300799;

// The cast drops fractions toward zero, so 10.9 seconds after the epoch gives 10 and 1.5 seconds
// before it gives -1.
std::int64_t SecondsOf(LocalTime t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

// `at` moved by `seconds`, refused when it leaves the calendar.
LocalTime Shifted(LocalTime at, std::int64_t seconds, const char* command, const char* argument) {
  // The sum is checked as plain 64-bit seconds before the moved time point is built, so a refused
  // shift throws without producing a result.
  const std::int64_t moved = SecondsOf(at) + seconds;
  if (moved < kEarliestUnixSeconds || moved > kLatestUnixSeconds)
    throw std::out_of_range(std::string(command) + ": \"" + argument + "\" moves the event outside the calendar");
  // The shift is applied to the original time point rather than to the truncated seconds, so any
  // fraction of a second in `at` is kept.
  return at + std::chrono::seconds(seconds);
}

// Device wall-clock time carried in a system_clock time point. Its seconds are not Unix time until
// GetUnixTime has taken the local offset off, so the two kinds must not be mixed.
LocalTime LocalNow() { return core::Clock::Current().LocalNow(); }

// Debugger parameters travel as strings, and a bool is spelled with a capital letter here;
// std::to_string would give "1" or "0" instead.
std::string Flag(bool value) { return value ? "True" : "False"; }

// The moments of a forced run, shared by every record command.
struct Window {
  // Unix seconds, two hours before now, whatever the duration.
  std::int32_t preStart = 0;
  // Unix seconds: an hour ago for a run already under way, or `duration` minutes ahead for a
  // pre-active one.
  std::int32_t start = 0;
  // Unix seconds, one hour from now; it does not depend on the duration.
  std::int32_t end = 0;
  // Unix seconds, `duration` hours after the start, not after now.
  std::int32_t deadline = 0;
  // The start again as local time. GeneralRemoteData shifts it once more before converting;
  // feeding `start` through GetUnixTime instead would subtract the local offset twice.
  LocalTime startTime;
};

// One duration is read in two units: minutes until a pre-active start, and hours from the start to
// the deadline. At 12:00 with duration 3, an active run gets preStart 10:00, start 11:00, end
// 13:00 and deadline 14:00; a pre-active one gets start 12:03 and deadline 15:03. Throws
// std::out_of_range, naming the command, when a moment leaves the calendar.
Window MakeWindow(bool isPreActive, int duration, const char* command) {
  Window window;
  // The clock is read afresh for each moment based on now, so the distances between them can
  // differ slightly from whole hours.
  window.preStart = DebuggerManager::GetUnixTime(Shifted(LocalNow(), -2 * 3600, command, "now"));
  // Widened to 64 bits before multiplying: 40,000,000 minutes is 2,400,000,000 seconds, which a
  // 32-bit int cannot hold.
  window.startTime = isPreActive ? Shifted(LocalNow(), static_cast<std::int64_t>(duration) * 60, command, "duration")
                                 : Shifted(LocalNow(), -3600, command, "now");
  window.start = DebuggerManager::GetUnixTime(window.startTime);
  // Measured from startTime, so this must come after it is set. The hours are widened for the same
  // reason as the minutes: 600,000 hours already overflows a 32-bit count of seconds.
  window.deadline = DebuggerManager::GetUnixTime(
      Shifted(window.startTime, static_cast<std::int64_t>(duration) * 3600, command, "duration"));
  window.end = DebuggerManager::GetUnixTime(Shifted(LocalNow(), 3600, command, "now"));
  return window;
}

// Fills the shared fields of `record` and hands it to the manager.
template <class Manager, class Record>
void Activate(Manager* manager, Record record, const Window& window, int duration, int postActiveDuration,
              const app::BuildConfigs* build, const Parameters& parameters = {}) {
  // A manager that was not supplied turns the command into a no-op. The window has been computed
  // by then, so a duration outside the calendar still throws.
  if (!manager) return;
  // One past the last number the manager holds, so 41 is followed by 42. From here on only the
  // shared fields are overwritten; those a command filled beforehand, such as a title or group id,
  // pass through as set.
  record.number = manager->liveEventClientData.lastEventNumber + 1;
  record.duration = duration;
  record.deadline = window.deadline;
  // Chosen by each command: 0, the duration again, or a value of its own.
  record.postActiveDuration = postActiveDuration;
  record.preStartTime = window.preStart;
  record.startTime = window.start;
  record.endTime = window.end;
  record.isLive = true;
  // The running build's own version code becomes the minimum, so the forced run does not ask for a
  // newer build than this one. Without build configs it falls back to 0.
  record.minVersion = build ? build->versionCode : 0;
  // The record is complete at this point. The parameters are an empty map unless the command
  // passed some.
  manager->ActiveEventByDebugger(record, parameters);
}

// The remote configuration of an event built on GeneralLiveEvent: one cohort set "DEF" with one run.
template <class TRun>
server::GeneralLiveEventsRemoteData<TRun> GeneralRemoteData(bool isPreActive, int duration, int number,
                                                             const app::BuildConfigs* build, const char* command) {
  // Throws before anything is built when the duration leaves the calendar, so no half-filled
  // configuration gets back to the caller.
  const Window window = MakeWindow(isPreActive, duration, command);
  TRun run;
  // The number comes from the caller, as these managers are asked through GetEventNumber and the
  // choice between the current and the next number differs per event.
  run.number = number;
  run.minVersion = build ? build->versionCode : 0;
  run.intervalDays = 0;
  run.eventTiming.preStart = window.preStart;
  // The run starts ten hours earlier than the window does, while the deadline stays measured from
  // the unshifted start. For an active run at 12:00 with duration 3 the window start is 11:00, so
  // this is 01:00 and the deadline remains 14:00.
  run.eventTiming.start = DebuggerManager::GetUnixTime(Shifted(window.startTime, -10 * 3600, command, "duration"));
  run.eventTiming.end = window.end;
  run.eventTiming.durationHours = duration;
  run.eventTiming.deadline = window.deadline;
  // The same number of hours serves as active and post-active length: duration 3 gives 3 for both.
  run.eventTiming.postActiveDurationHours = duration;
  server::GeneralLiveEventRemoteDataSetByCohort<TRun> cohort;
  cohort.cohort = "DEF";
  cohort.useInDefaultCohort = true;
  // The run is moved into the cohort, and the cohort into the data below, so neither local may be
  // read after its push_back.
  cohort.events.push_back(std::move(run));
  server::GeneralLiveEventsRemoteData<TRun> data;
  data.forceDeactivateMaxNumber = 0;
  data.cohorts.push_back(std::move(cohort));
  return data;
}

}  // namespace

// Takes local wall-clock time, not UTC. With a local offset of +3:30, 12:00 local loses 12,600
// seconds and becomes 08:30 UTC.
std::int32_t DebuggerManager::GetUnixTime(std::chrono::system_clock::time_point localTime) {
  const core::Clock& clock = core::Clock::Current();
  // The offset is the one in force now, not the one at `localTime`, so a moment on the far side of
  // a daylight-saving change is converted with today's offset. The result is still 64 bits wide
  // here; once narrowed, 2,147,483,648 comes out as -2,147,483,648.
  const std::int64_t utcSeconds = SecondsOf(localTime) - clock.LocalOffset(clock.UtcNow()).count();
  // The low 32 bits, as the records have always held them.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(utcSeconds)));
}

// Takes no pre-active choice: the window is always that of a run begun an hour ago. The step goes
// to the manager as text beside the record.
void DebuggerManager::SetParrotEventActivationData(int duration, int step) {
  const Window window = MakeWindow(false, duration, "SetParrotEventActivationData");
  Activate(_parrotEventManager, live_events::LiveEventServerData{}, window, duration, 0, _buildConfigs,
           {{DebuggerConstants::Step, std::to_string(step)}});
}

// Submitted and rewarded progress are both set one behind the current step: step 4 sends "4", "3"
// and "3", and step 0 sends "-1" for the two trailing values.
void DebuggerManager::SetCatEventActivationData(bool isPreActive, int duration, int step) {
  const Window window = MakeWindow(isPreActive, duration, "SetCatEventActivationData");
  Activate(_catEventManager, live_events::LiveEventServerData{}, window, duration, 0, _buildConfigs,
           {{DebuggerConstants::Step, std::to_string(step)},
            {DebuggerConstants::LastSubmittedStep, std::to_string(step - 1)},
            {DebuggerConstants::LastRewardedStep, std::to_string(step - 1)}});
}

// The window is built as an argument, before Activate looks at the manager, so a bad duration is
// reported even when there is no manager.
void DebuggerManager::SetInstantShowDownData(bool isPreActive, int duration) {
  Activate(_instantShowDownManager, live_events::LiveEventServerData{},
           MakeWindow(isPreActive, duration, "SetInstantShowDownData"), duration, 0, _buildConfigs);
}

namespace {

// Collected and last submitted items get the same value, so the pass starts with no difference
// between them: 25 items sends "25" twice. The purchase flag goes as "True" or "False".
Parameters PassParameters(int step, int items, bool isGoldenTicketPurchased) {
  return {{DebuggerConstants::Step, std::to_string(step)},
          {DebuggerConstants::CollectedItems, std::to_string(items)},
          {DebuggerConstants::LastSubmittedCollectedItems, std::to_string(items)},
          {DebuggerConstants::IsPurchased, Flag(isGoldenTicketPurchased)}};
}

}  // namespace

// The duration is passed twice, so a 24-hour pass also gets a post-active period of 24.
void DebuggerManager::SetSeasonPassActivationData(bool isPreActive, int duration, int step, int items,
                                                  bool isGoldenTicketPurchased) {
  Activate(_seasonPassManager, server::SeasonPassServerBlock{},
           MakeWindow(isPreActive, duration, "SetSeasonPassActivationData"), duration, duration, _buildConfigs,
           PassParameters(step, items, isGoldenTicketPurchased));
}

// Shares its record type and parameters with the season pass, but the event number is taken from
// the reward pass manager, so the two passes are numbered independently.
void DebuggerManager::SetRewardPassActivationData(bool isPreActive, int duration, int step, int items,
                                                  bool isGoldenTicketPurchased) {
  Activate(_rewardPassManager, server::SeasonPassServerBlock{},
           MakeWindow(isPreActive, duration, "SetRewardPassActivationData"), duration, duration, _buildConfigs,
           PassParameters(step, items, isGoldenTicketPurchased));
}

// Post-active duration is 0, and no progress parameters are sent.
void DebuggerManager::SetPrizeInBoxData(bool isPreActive, int duration) {
  Activate(_prizeInBoxManager, live_events::LiveEventServerData{}, MakeWindow(isPreActive, duration, "SetPrizeInBoxData"),
           duration, 0, _buildConfigs);
}

// Timing is the caller's only choice; the rest of the record comes from Activate and the type's
// defaults.
void DebuggerManager::SetLuckyBetData(bool isPreActive, int duration) {
  Activate(_luckyBetManager, live_events::LiveEventServerData{}, MakeWindow(isPreActive, duration, "SetLuckyBetData"),
           duration, 0, _buildConfigs);
}

// Here the post-active duration is the caller's own argument, so it can differ from the active
// one.
void DebuggerManager::SetDoubleCoinData(bool isPreActive, int duration, int postActiveDuration) {
  Activate(_doubleCoinManager, live_events::LiveEventServerData{}, MakeWindow(isPreActive, duration, "SetDoubleCoinData"),
           duration, postActiveDuration, _buildConfigs);
}

// Sends a default record with no post-active period, numbered from this manager's own last event.
void DebuggerManager::SetEndlessTreasureData(bool isPreActive, int duration) {
  Activate(_endlessTreasureManager, live_events::LiveEventServerData{},
           MakeWindow(isPreActive, duration, "SetEndlessTreasureData"), duration, 0, _buildConfigs);
}

// The knight and space races are forced separately; each takes its next number from its own
// manager.
void DebuggerManager::SetKnightRaceData(bool isPreActive, int duration) {
  Activate(_knightRaceManager, live_events::LiveEventServerData{}, MakeWindow(isPreActive, duration, "SetKnightRaceData"),
           duration, 0, _buildConfigs);
}

void DebuggerManager::SetSpaceRaceData(bool isPreActive, int duration) {
  Activate(_spaceRaceManager, live_events::LiveEventServerData{}, MakeWindow(isPreActive, duration, "SetSpaceRaceData"),
           duration, 0, _buildConfigs);
}

// A pre-active duration counts minutes to the start, while postActiveDuration is handed on
// unconverted.
void DebuggerManager::SetTeamsTournamentData(bool isPreActive, int duration, int postActiveDuration) {
  teams::TeamsTournamentLiveEventServerData record;
  // Set before Activate, which does not touch it. Changing the tournament size means changing this
  // constant, as no argument carries it.
  record.size = 2500;
  Activate(_teamsTournamentManager, record, MakeWindow(isPreActive, duration, "SetTeamsTournamentData"), duration,
           postActiveDuration, _buildConfigs);
}

// Like the parrot event it has no pre-active form, but it does accept its own post-active
// duration.
void DebuggerManager::SetTeamChestData(int duration, int postActiveDuration) {
  Activate(_teamChestManager, live_events::LiveEventServerData{}, MakeWindow(false, duration, "SetTeamChestData"),
           duration, postActiveDuration, _buildConfigs);
}

// The event name becomes the record's title. Neither it nor the mission set id is checked here;
// both are passed on as typed.
void DebuggerManager::SetNewMissionData(bool isPreActive, int duration, const std::string& eventName,
                                        const std::string& missionSetId) {
  server::NewMissionLiveEventServerData record;
  record.title = eventName;
  record.missionSetId = missionSetId;
  Activate(_newMissionManager, record, MakeWindow(isPreActive, duration, "SetNewMissionData"), duration, duration,
           _buildConfigs);
}

// Prizes and lottery date are copied into the record as given. The date stays text and is not
// compared with the window, so the caller has to choose one that suits the duration.
void DebuggerManager::SetMedalRaceData(bool isPreActive, int duration, const std::string& eventName,
                                       const std::string& lotteryDate,
                                       const live_events::DefinitePrizeServerData& firstPrize,
                                       const live_events::DefinitePrizeServerData& secondPrize,
                                       const live_events::DefinitePrizeServerData& thirdPrize,
                                       const live_events::DefinitePrizeServerData& lotteryPrize) {
  server::MedalRaceLiveEventServerData record;
  record.title = eventName;
  record.lotteryDate = lotteryDate;
  record.firstPrize = firstPrize;
  record.secondPrize = secondPrize;
  record.thirdPrize = thirdPrize;
  record.lotteryPrize = lotteryPrize;
  Activate(_medalRaceManager, record, MakeWindow(isPreActive, duration, "SetMedalRaceData"), duration, duration,
           _buildConfigs);
}

void DebuggerManager::SetFashionGameData(bool isPreActive, int duration) {
  Activate(_fashionGameManager, live_events::LiveEventServerData{}, MakeWindow(isPreActive, duration, "SetFashionGameData"),
           duration, 0, _buildConfigs);
}

// No title or parameters are needed; a duration of 2 yields a deadline two hours after the start
// and a post-active period of 0.
void DebuggerManager::SetRocketCannonData(bool isPreActive, int duration) {
  Activate(_rocketCannonManager, live_events::LiveEventServerData{},
           MakeWindow(isPreActive, duration, "SetRocketCannonData"), duration, 0, _buildConfigs);
}

void DebuggerManager::SetHelpTeammateEventData(bool isPreActive, int duration) {
  Activate(_helpTeammateEventManager, live_events::LiveEventServerData{},
           MakeWindow(isPreActive, duration, "SetHelpTeammateEventData"), duration, 0, _buildConfigs);
}

// groupIndex is stored directly as the record's group id, without being looked up or converted
// here.
void DebuggerManager::SetChainOfferActivationData(bool isPreActive, int duration, int groupIndex) {
  economy::ChainOfferLiveEventServerData record;
  record.groupId = groupIndex;
  Activate(_chainOfferManager, record, MakeWindow(isPreActive, duration, "SetChainOfferActivationData"), duration,
           duration, _buildConfigs);
}

// Title and tournament id are fixed in the record, so a caller can vary only the timing.
void DebuggerManager::SetSquidGameActivationData(bool isPreActive, int duration) {
  server::SquidGameLiveEventServerData record;
  record.title = "Medal Tournament";
  record.tournamentId = "";
  Activate(_squidGameManager, record, MakeWindow(isPreActive, duration, "SetSquidGameActivationData"), duration,
           duration, _buildConfigs);
}

void DebuggerManager::SetNewSquidGameActivationData(bool isPreActive, int duration) {
  server::NewSquidGameLiveEventServerData record;
  record.title = "New Squid Game";
  record.tournamentId = "NewSquidGame_02";
  // A list with one element, the set 0, not an empty list.
  record.dailyMissionSets = {0};
  Activate(_newSquidGameManager, record, MakeWindow(isPreActive, duration, "SetNewSquidGameActivationData"), duration,
           duration, _buildConfigs);
}

// Repeats Activate's steps by hand because this manager gives its last number through
// LastEventNumber() rather than through liveEventClientData. A shared field added to Activate has
// to be added here too.
void DebuggerManager::SetProgressiveDiscountActivationData(bool isPreActive, int duration) {
  // Built before the manager check, so an out-of-range duration throws with or without a manager,
  // as it does for commands that go through Activate.
  const Window window = MakeWindow(isPreActive, duration, "SetProgressiveDiscountActivationData");
  if (!_progressiveDiscountManager) return;
  live_events::LiveEventServerData record;
  record.number = _progressiveDiscountManager->LastEventNumber() + 1;
  record.duration = duration;
  record.deadline = window.deadline;
  record.postActiveDuration = duration;
  record.preStartTime = window.preStart;
  record.startTime = window.start;
  record.endTime = window.end;
  record.isLive = true;
  record.minVersion = _buildConfigs ? _buildConfigs->versionCode : 0;
  _progressiveDiscountManager->ActiveEventByDebugger(record, {});
}

// Post-active duration equals the active one, and progress is left to the manager as no parameters
// are sent.
void DebuggerManager::SetMissionsActivationData(bool isPreActive, int duration) {
  Activate(_missionsManager, live_events::LiveEventServerData{}, MakeWindow(isPreActive, duration, "SetMissionsActivationData"),
           duration, duration, _buildConfigs);
}

void DebuggerManager::SetDecorativeItemsOfferActivationData(bool isPreActive, int duration) {
  Activate(_decorativeItemsOfferManager, live_events::LiveEventServerData{},
           MakeWindow(isPreActive, duration, "SetDecorativeItemsOfferActivationData"), duration, duration, _buildConfigs);
}

// This event is forced through a whole remote configuration instead of a single record. The
// manager check comes first because the event number is read from it; without a manager, even a
// bad duration is therefore not reported.
void DebuggerManager::SetSuperBallActivationData(bool isPreActive, int duration) {
  if (!_superBallManager) return;
  server::LiveEventsRemoteConfig config;
  config.allowConfigCache = false;
  // One past the current number, so event 7 is followed by 8. This is the only event section the
  // command fills; the others keep their defaults.
  config.superball = GeneralRemoteData<live_events::SuperBallLiveEventServerData>(
      isPreActive, duration, _superBallManager->GetEventNumber() + 1, _buildConfigs, "SetSuperBallActivationData");
  _superBallManager->SetRemoteConfigByDebugger(config);
}

// Follows the Super Ball route with its own section and run type. Current number 3 leads to a
// forced run numbered 4.
void DebuggerManager::SetLavaQuestActivationData(bool isPreActive, int duration) {
  if (!_lavaQuestManager) return;
  server::LiveEventsRemoteConfig config;
  config.allowConfigCache = false;
  config.lavaQuest = GeneralRemoteData<live_events::LavaQuestLiveEventServerData>(
      isPreActive, duration, _lavaQuestManager->GetEventNumber() + 1, _buildConfigs, "SetLavaQuestActivationData");
  _lavaQuestManager->SetRemoteConfigByDebugger(config);
}

// The number is passed on without adding one, unlike the Super Ball and Lava Quest commands: a
// current 7 is sent as 7.
void DebuggerManager::SetNLActivationData(bool isPreActive, int duration) {
  if (!_nlManager) return;
  server::LiveEventsRemoteConfig config;
  config.allowConfigCache = false;
  // The NL run keeps the number it has: its levels are chosen per number.
  config.nL = GeneralRemoteData<live_events::NLLiveEventServerData>(isPreActive, duration, _nlManager->GetEventNumber(),
                                                                    _buildConfigs, "SetNLActivationData");
  _nlManager->SetRemoteConfigByDebugger(config);
}

// Adds to the stored count instead of replacing it: 3 medals and an increase of 2 give 5, and a
// negative increase lowers the count.
void DebuggerManager::IncreaseFirstTryMedals(int increaseCount) {
  if (!_playerPrefsManager || !_playerPrefsManager->MedalRaceData) return;
  // A reference, so the setter changes the stored data and not a copy.
  storage::MedalRaceData& data = *_playerPrefsManager->MedalRaceData;
  data.SetFirstTryMedals(data.FirstTryMedals() + increaseCount);
}

// Moves the medal race's own notion of server time, leaving the device clock alone. Calls add up:
// 2 hours and then 3 put it 5 hours ahead, and negative hours move it back.
void DebuggerManager::IncreaseMedalRaceCurrentTime(int hours) {
  if (!_serverData) return;
  const std::int64_t seconds = static_cast<std::int64_t>(hours) * 3600;
  // Called for its range check alone; the result is discarded. It has to run before the addition
  // so that a refused shift throws with the stored time unchanged.
  Shifted(_serverData->MedalRaceServerTime, seconds, "IncreaseMedalRaceCurrentTime", "hours");
  _serverData->MedalRaceServerTime += std::chrono::seconds(seconds);
}

void DebuggerManager::SetupParameterAfterWining(int medals) {
  if (_nlManager) _nlManager->SetupParametersAfterWining(medals);
}

}  // namespace tilvane::debug_panel
