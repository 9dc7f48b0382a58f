/*
 * Turns level wins into crowns for a timed team event, exchanges them with the server and works
 * out rewards from the ranks that come back. Initialize subscribes to new schedules, loads the
 * stored one into the base and starts a refresh; entering, winning a level and receiving a
 * schedule lead into the same chain. RunRefresh walks through that chain as a coroutine, waiting
 * on one network answer after another, and leaves its result in Standings(), which the reward
 * methods read later. Flags and unsent crowns are kept behind Data(), which may be null. Inject
 * has to run before Initialize, because the subscription and the stored schedule are reached
 * through bound pointers.
 */
#include "teams/TeamsTournamentManager.h"

#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>

#include "app/config/TeamsTournamentConfig.h"
#include "economy/shop/RewardManager.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Clock.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "server/ServerData.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RecordJson.h"
#include "storage/TeamData.h"
#include "teams/ITeamsTournamentRewardsCanvas.h"
#include "teams/TeamsTournamentNetwork.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/network/requests/TeamJoinCheckNetwork.h"
#include "teams/state/TeamConfig.h"

namespace tilvane::teams {
namespace {

using Medal = live_events::MedalBasedLeaderboardUserDataComparer;

// The score updates and the player reward check all count crowns through this one conversion, so
// they agree on what a record is worth.
int Crowns(const live_events::LeaderboardUserData& record) { return static_cast<int>(Medal::Amount(record.MedalAmount)); }

// Calendar months added in local time; a day past the month's end becomes its last day (Aug 31 + 6 -> Feb 28).
std::chrono::sys_seconds AddMonths(std::chrono::sys_seconds local, int months) {
  using namespace std::chrono;
  // Rounding down, not towards zero, keeps timeOfDay between 0 and 86399 seconds even for a time
  // before 1970.
  const sys_days day = floor<days>(local);
  const seconds timeOfDay = local - day;
  const year_month_day ymd{day};
  // The months are added without the day, since year and month alone always form a valid value and
  // carry over the year: August 2024 plus 6 is February 2025. The day is then cut to that month's
  // length, so the 31st becomes the 28th, or the 29th in a leap year.
  const year_month moved = year_month{ymd.year(), ymd.month()} + std::chrono::months{months};
  const std::chrono::day lastDay = year_month_day_last{moved.year(), month_day_last{moved.month()}}.day();
  const std::chrono::day dayOfMonth = ymd.day() > lastDay ? lastDay : ymd.day();
  return sys_days{year_month_day{moved.year(), moved.month(), dayOfMonth}} + timeOfDay;
}

}  // namespace

TeamsTournamentManager::TeamsTournamentManager() = default;

// The subscribed handler captures this, so it must be taken off the event before the object goes.
// A token of 0 means that nothing was subscribed.
TeamsTournamentManager::~TeamsTournamentManager() {
  if (_receivers && _reinitializeSubscription) _receivers->teamsTournament.OnReinitialize.Remove(_reinitializeSubscription);
}

void TeamsTournamentManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  // Any of these may stay null. Code that uses one tests it first or relies on a caller that did,
  // as GetPrizes relies on the reward checks for _config.
  in.Optional(_prefs)
      .Optional(_teamConfig)
      .Optional(_badWordsFilterManager)
      .Optional(_config)
      .Optional(_teamJoinCheckNetwork)
      .Optional(_network)
      .Optional(_data)
      .Optional(_serverData)
      .Optional(_rewardManager)
      .Optional(_rewardsCanvas)
      .Optional(_receivers);
}

// Looked up again on each call instead of being kept, so code that resumes after a wait sees the
// object that is current then.
storage::TeamData* TeamsTournamentManager::Data() const { return _prefs ? _prefs->TeamData : nullptr; }

// The fallback to _ownData means callers always get a usable reference. Both overloads must choose
// the same object, or the reward checks would read other standings than the refresh fills.
TeamsTournamentData& TeamsTournamentManager::Standings() { return _data ? *_data : _ownData; }
const TeamsTournamentData& TeamsTournamentManager::Standings() const { return _data ? *_data : _ownData; }

void TeamsTournamentManager::Initialize() {
  // Initialize runs again for each accepted schedule, so the token is tested to keep the handler
  // from being added twice.
  if (_receivers && !_reinitializeSubscription)
    _reinitializeSubscription = _receivers->teamsTournament.OnReinitialize.Add(
        [this](const TeamsTournamentLiveEventServerData& block) { SaveLiveEventData(block); });
  if (storage::TeamData* data = Data()) {
    Setup(data->TeamsTournamentLiveEventServerData(), data->TeamsTournamentLiveEventClientData());
    _tournamentSize = data->TournamentSize();
  }
  // The schedule is loaded before this call because the refresh tests the event's phase. Without
  // the bypass, a player who has not entered stops at the condition check and no tournament
  // request is sent.
  InitializeData(false, {}, {}, false);
}

void TeamsTournamentManager::SaveLiveEventData(const TeamsTournamentLiveEventServerData& block) {
  if (block.startTime < 1 || block.endTime < 1) return;
  // Kept in the field as well, because Initialize reads the size back only when there is a data
  // object.
  _tournamentSize = block.size;
  if (storage::TeamData* data = Data()) {
    data->SetTeamsTournamentLiveEventServerData(block);
    data->SetTournamentSize(block.size);
  } else {
    // Without a data object the schedule lives only in the base.
    Setup(block, live_events::LiveEventClientData(liveEventClientData));
  }
  // Must come after the record is stored: Initialize reads it back through Setup and would
  // otherwise load the previous schedule again.
  Initialize();
}

void TeamsTournamentManager::SetActivationData() {
  if (storage::TeamData* data = Data()) {
    data->SetHasEnteredTeamsTournament(false);
    data->SetCachedCrowns(0);
    data->SetHasClaimedPrize(false);
  }
  // This flag belongs to the standings, not to TeamData, so it is cleared even without a data
  // object. If it stayed true, the first refresh of the new event would skip the join.
  Standings().IsJoinedToTournament = false;
}

void TeamsTournamentManager::SaveData() {
  if (storage::TeamData* data = Data()) {
    data->SetTeamsTournamentLiveEventServerData(liveEventServerData);
    data->SetTeamsTournamentLiveEventClientData(liveEventClientData);
  }
}

// A missing source counts as 0. With an entry level of 10 and no core data, 0 >= 10 refuses the
// event; with no team configuration, level 0 is already enough.
bool TeamsTournamentManager::CanActiveEvent() {
  const int level = _prefs && _prefs->CoreGameData ? _prefs->CoreGameData->CurrentLevel() : 0;
  const int entry = _teamConfig ? _teamConfig->MinLevelTeamEntry() : 0;
  return level >= entry;
}

// From here OnLevelWin returns early and no more crowns are added. Those already cached are kept,
// and a player who has entered can still send them, since the refresh also runs in the post-active
// phase.
void TeamsTournamentManager::OnEventPostActive() {
  if (storage::TeamData* data = Data()) data->SetStartCaching(false);
}

void TeamsTournamentManager::OnEventFinished() {
  if (storage::TeamData* data = Data()) data->SetStartCaching(false);
}

bool TeamsTournamentManager::IsTeamsTournamentPostActive() const {
  // The base's client record is the one TeamData holds: Setup read it, SaveData writes it back.
  return IsEventPostActive();
}

bool TeamsTournamentManager::HasEnteredTeamsTournament() const {
  const storage::TeamData* data = Data();
  return data && data->HasEnteredTeamsTournament();
}

int TeamsTournamentManager::CachedCrowns() const {
  const storage::TeamData* data = Data();
  return data ? data->CachedCrowns() : 0;
}

// --- Refresh chain ---------------------------------------------------------------------------------------

void TeamsTournamentManager::InitializeData(bool showLoading, std::function<void()> onSuccess, OnFail onFail,
                                            bool bypassEnterTournamentCondition) {
  if (_isFetchOperationInProgress) return;
  // Taken before the coroutine starts, so a call that arrives while the chain is suspended is
  // turned away. RunRefresh is what gives it back.
  _isFetchOperationInProgress = true;
  async::Forget(RunRefresh(showLoading, std::move(onSuccess), std::move(onFail), bypassEnterTournamentCondition));
}

// The phase and the entry flag are read after the membership answer, so they describe the moment
// the chain goes on. The bypass stands in for the entry flag alone; membership and a running or
// post-active event are still required.
async::Task<bool> TeamsTournamentManager::DoesHaveAllTournamentConditions(bool bypass) {
  if (!_teamJoinCheckNetwork) co_return false;
  const bool isMember = co_await _teamJoinCheckNetwork->IsJoinedToATeam();
  co_return isMember && (IsEventActive() || IsEventPostActive()) && (HasEnteredTeamsTournament() || bypass);
}

async::Task<> TeamsTournamentManager::RunRefresh(bool showLoading, std::function<void()> onSuccess, OnFail onFail,
                                                 bool bypass) {
  // The weak pointer lives in the coroutine's own frame, so it can be tested after a wait without
  // touching the manager, which may have been destroyed meanwhile. In that case the chain ends
  // without a callback.
  const std::weak_ptr<bool> alive = _alive;
  // Ends the chain: the lock is released before the callback, so the callback may start another refresh.
  auto fail = [this](const OnFail& onFail, JoinTeamsTournamentErrorResponse error) {
    _isFetchOperationInProgress = false;
    if (onFail) onFail(error);
  };

  bool conditions = false;
  try {
    conditions = co_await DoesHaveAllTournamentConditions(bypass);
  } catch (const std::exception&) {
    conditions = false;  // no answer to the membership check
  }
  if (alive.expired()) co_return;
  // This is the one test of _network; the stages below use it without asking again.
  if (!conditions || !_network) {
    fail(onFail, JoinTeamsTournamentErrorResponse::GeneralError);
    co_return;
  }

  if (!Standings().IsJoinedToTournament) {
    // Turns the pair of callbacks into one value to wait for: an empty optional means joined, a
    // filled one carries the error.
    async::TaskCompletionSource<std::optional<JoinTeamsTournamentErrorResponse>> joined;
    async::Task<std::optional<JoinTeamsTournamentErrorResponse>> joinedTask = joined.Task();
    async::Forget(_network->JoinTeamToTournament(
        [joined]() mutable { joined.TrySetResult(std::optional<JoinTeamsTournamentErrorResponse>{}); },
        [joined](JoinTeamsTournamentErrorResponse error) mutable {
          joined.TrySetResult(std::optional<JoinTeamsTournamentErrorResponse>{error});
        },
        showLoading, GetFetchPayload()));
    const auto joinError = co_await std::move(joinedTask);
    if (alive.expired()) co_return;
    // Tests whether an error is present, not which one. A call without an answer reports None, and
    // that still counts as a failure here.
    if (joinError) {
      fail(onFail, *joinError);
      co_return;
    }
    // Set only after the server has agreed, so a failed join is tried again by the next refresh.
    Standings().IsJoinedToTournament = true;
  }

  // Submit the cached crowns.
  if (storage::TeamData* data = Data(); data && data->CachedCrowns() > 0) {
    bool submitted = false;
    int sent = 0;
    // An exception from the connection wait or the submit is treated as a failed submit, so the
    // chain still reaches fail and releases the lock.
    try {
      if (_serverData && !_serverData->IsConnected()) co_await _serverData->WaitToConnect();
      if (alive.expired()) co_return;
      // Read after the connection wait, so crowns won during it are sent too. The same number is
      // taken off later: with 3 sent and 1 won meanwhile, 4 - 3 leaves 1. If the count was reset
      // to 0 in between, as OnTeamLeft does, the lower limit turns -3 into 0.
      sent = Data()->CachedCrowns();
      async::TaskCompletionSource<bool> done;
      async::Task<bool> doneTask = done.Task();
      async::Forget(_network->SubmitTeamsTournamentScore(
          sent, liveEventClientData.lastEventNumber, [done]() mutable { done.TrySetResult(true); },
          [done](SubmitTeamsTournamentErrorResponse) mutable { done.TrySetResult(false); }));
      submitted = co_await std::move(doneTask);
    } catch (const std::exception&) {
      submitted = false;
    }
    if (alive.expired()) co_return;
    // The cached crowns are left as they were, so the next refresh sends them again.
    if (!submitted) {
      fail(onFail, JoinTeamsTournamentErrorResponse::GeneralError);
      co_return;
    }
    // Crowns won while the submit was out stay for the next refresh.
    if (storage::TeamData* after = Data()) after->SetCachedCrowns(std::max(0, after->CachedCrowns() - sent));
  }

  // Here the empty optional means failure and a filled one holds the reply, the reverse of the
  // join above.
  async::TaskCompletionSource<std::optional<FetchTeamsTournamentDataResponseDTO>> fetched;
  async::Task<std::optional<FetchTeamsTournamentDataResponseDTO>> fetchedTask = fetched.Task();
  async::Forget(_network->FetchTeamsTournamentData(
      [fetched](FetchTeamsTournamentDataResponseDTO reply) mutable {
        fetched.TrySetResult(std::optional<FetchTeamsTournamentDataResponseDTO>{std::move(reply)});
      },
      [fetched](FetchTeamTournamentPlayersErrorResponse) mutable {
        fetched.TrySetResult(std::optional<FetchTeamsTournamentDataResponseDTO>{});
      },
      showLoading, GetFetchPayload()));
  auto reply = co_await std::move(fetchedTask);
  if (alive.expired()) co_return;
  if (!reply) {
    fail(onFail, JoinTeamsTournamentErrorResponse::GeneralError);
    co_return;
  }
  SaveTeamsTournamentData(std::move(*reply));
  // Released before the listeners and onSuccess run, so either may start another refresh. The
  // fetched flag is set before onSuccess, which the callback of OnEnterTournament depends on.
  _isFetchOperationInProgress = false;
  InvokeOnLeaderboardDataFetched();
  if (onSuccess) onSuccess();
}

void TeamsTournamentManager::SaveTeamsTournamentData(FetchTeamsTournamentDataResponseDTO reply) {
  Standings().TeamsTournamentSpecs = reply.teamsTournamentSpecs;
  Standings().TopTeamsRecord = std::move(reply.topTeams);
  Standings().TeamsAroundMyTeamRecords = std::move(reply.aroundMyOwnTeams);
  Standings().PlayersRecords = std::move(reply.players);
  // The own scores are taken from the new records once these are in place, replacing what
  // CacheLevelScore had added locally.
  UpdateSelfTeamScore();
  UpdateSelfScore();
}

// The flag and both scores are brought up to date before the event is raised, so listeners can
// read them at once. Nothing in this class sets the flag back to false.
void TeamsTournamentManager::InvokeOnLeaderboardDataFetched() {
  IsLeaderboardDataFetched = true;
  UpdateSelfScore();
  UpdateSelfTeamScore();
  OnLeaderboardDataFetched.Invoke();
}

// Without an own record the earlier score stays, including wins added locally, instead of dropping
// to 0.
void TeamsTournamentManager::UpdateSelfScore() {
  if (const Record* own = Standings().SelfPlayerRecord()) Standings().SelfPlayerScore = Crowns(*own);
}

void TeamsTournamentManager::UpdateSelfTeamScore() {
  if (const Record* own = Standings().SelfTeamRecord()) Standings().SelfTeamScore = Crowns(*own);
}

FetchTeamsTournamentDataPayloadDTO TeamsTournamentManager::GetFetchPayload() const {
  using namespace std::chrono;
  const core::Clock& clock = core::Clock::Current();
  FetchTeamsTournamentDataPayloadDTO payload;
  payload.size = _tournamentSize;
  payload.number = liveEventClientData.lastEventNumber;
  // Local now minus ten minutes, back in UTC.
  const auto now = time_point_cast<seconds>(clock.UtcNow());
  payload.startTime = static_cast<std::int32_t>((now - minutes(10)).time_since_epoch().count());
  // The schedule's start as local time, to the deadline, past the post-active hours, then six calendar months.
  const sys_seconds start{seconds(liveEventServerData.startTime)};
  // The months are counted on the local calendar, so the start is moved to local time first.
  const seconds offset = clock.LocalOffset(start);
  const sys_seconds localEnd = AddMonths(start + offset + seconds(liveEventServerData.deadline - liveEventServerData.startTime) +
                                             hours(liveEventServerData.postActiveDuration),
                                         6);
  // The offset is looked up again because daylight saving may differ six months on. Take a start
  // at 1 March 00:00 UTC, a deadline 7 days later, 24 post-active hours and an offset of +1 h:
  // localEnd is 9 September 01:00. With +2 h in force by then, the result is 8 September 23:00
  // UTC.
  const sys_seconds utcEnd = localEnd - clock.LocalOffset(localEnd - offset);
  payload.endTime = static_cast<std::int32_t>(utcEnd.time_since_epoch().count());
  return payload;
}

// The entry flag is written only in the success callback, so the refresh has to bypass it;
// otherwise a first entry could never pass the condition check. A failed refresh leaves the player
// not entered.
void TeamsTournamentManager::OnEnterTournament(std::function<void()> onSuccess, OnFail onFail) {
  InitializeData(
      true,
      [this, onSuccess, onFail] {
        if (!IsLeaderboardDataFetched) {
          if (onFail) onFail(JoinTeamsTournamentErrorResponse::GeneralError);
          return;
        }
        if (storage::TeamData* data = Data()) {
          data->SetHasEnteredTeamsTournament(true);
          data->SetStartCaching(true);
        }
        if (onSuccess) onSuccess();
      },
      [onFail](JoinTeamsTournamentErrorResponse error) {
        if (onFail) onFail(error);
      },
      true);
}

void TeamsTournamentManager::OnLevelWin(const std::function<void()>& onComplete) {
  storage::TeamData* data = Data();
  if (!data || !data->StartCaching()) return;
  // The crown is stored before the refresh is asked for, so it is kept even if that refresh is
  // dropped or fails, and a later one sends it.
  CacheLevelScore();
  InitializeData(false, onComplete, {}, false);
}

// Relies on OnLevelWin having found a data object. The scores go up together with the cache so
// that the standings show the win before the server confirms it: 2 cached crowns and a score of 40
// become 3 and 41.
void TeamsTournamentManager::CacheLevelScore() {
  storage::TeamData* data = Data();
  data->SetCachedCrowns(data->CachedCrowns() + 1);
  Standings().SelfTeamScore += 1;
  Standings().SelfPlayerScore += 1;
}

void TeamsTournamentManager::OnTeamLeft() {
  if (storage::TeamData* data = Data()) {
    data->SetHasEnteredTeamsTournament(false);
    data->SetCachedCrowns(0);
    data->SetStartCaching(false);
  }
  // Cleared so that a refresh after joining another team enters that team as well. The event comes
  // last, so its listeners see the state already reset.
  Standings().IsJoinedToTournament = false;
  OnUserLeftTeam.Invoke();
}

// --- Rewards --------------------------------------------------------------------------------------------------

bool TeamsTournamentManager::DoesHaveTeamReward() const {
  if (!_config) return false;
  const Record* team = Standings().SelfTeamRecord();
  if (!team) return false;
  // With ranges 1-1, 2-3 and 4-10 the largest end is 10, so rank 10 earns a reward and rank 11
  // does not. An empty list leaves 0, which no rank from 1 up can meet.
  int largest = 0;
  for (const app::TeamsTournamentTeamReward& reward : _config->teamRewards) largest = std::max(largest, reward.maxPosition);
  return team->Ranking >= 1 && team->Ranking <= largest;
}

int TeamsTournamentManager::GetTeamRewardCoinCount(int ranking) const {
  if (!_config) return 0;
  for (const app::TeamsTournamentTeamReward& reward : _config->teamRewards) {
    // Both ends belong to the range, and the first match decides. Only its first item counts,
    // divided in whole numbers: 1000 with a coefficient of 30 gives 33. A coefficient of 0 gives
    // no coins instead of a division by zero.
    if (reward.minPosition <= ranking && ranking <= reward.maxPosition) {
      if (reward.rewardItems.empty() || _config->teamRewardCoefficient == 0) return 0;
      return reward.rewardItems.front().Count / _config->teamRewardCoefficient;
    }
  }
  return 0;
}

bool TeamsTournamentManager::DoesHavePlayerReward() const {
  if (!_config) return false;
  const Record* player = Standings().SelfPlayerRecord();
  if (!player) return false;
  const int rank = player->Ranking;
  // The list holds one reward per rank, so its size is the last rewarded rank. A player without
  // crowns gets nothing, whatever the rank.
  return rank >= 1 && rank <= static_cast<int>(_config->playersRewards.size()) && Crowns(*player) > 0;
}

std::vector<app::ShopItem> TeamsTournamentManager::GetPrizes() const {
  std::vector<app::ShopItem> prizes;
  if (DoesHaveTeamReward())
    prizes.push_back({app::ResourceType::Coin, GetTeamRewardCoinCount(Standings().SelfTeamRecord()->Ranking)});
  // Ranks start at 1 and the list at 0, so rank 3 reads entry 2. The check just before has
  // established the configuration, the record and the range.
  if (DoesHavePlayerReward()) prizes.push_back(_config->playersRewards[Standings().SelfPlayerRecord()->Ranking - 1]);
  return prizes;
}

void TeamsTournamentManager::OnMainPopupOpened(std::function<void()> onComplete,
                                               ITeamsTournamentRewardsCanvas* rewardsCanvas) {
  if (!rewardsCanvas) rewardsCanvas = _rewardsCanvas;
  storage::TeamData* data = Data();
  const bool due = data && IsTeamsTournamentPostActive() && !data->HasClaimedPrize() &&
                   (DoesHaveTeamReward() || DoesHavePlayerReward());
  if (!due) {
    if (onComplete) onComplete();
    return;
  }
  std::vector<app::ShopItem> prizes = GetPrizes();
  // The closure holds its own copy of the prizes, so a refresh while the reward screen is open
  // does not change what is granted, and moving the list to the screen leaves the copy intact. The
  // alive test comes first because the screen may outlast the manager.
  auto claim = [this, prizes, onComplete, alive = std::weak_ptr<bool>(_alive)] {
    if (alive.expired()) return;
    // Marked as claimed before the grant and the callback, so a popup opened from either of them
    // finds nothing due.
    if (storage::TeamData* after = Data()) after->SetHasClaimedPrize(true);
    if (_rewardManager) _rewardManager->GrantTeamsTournamentRewards(prizes);
    if (onComplete) onComplete();
  };
  if (rewardsCanvas)
    rewardsCanvas->ShowRewards(std::move(prizes), std::move(claim));
  else
    claim();
}

// --- Metadata -------------------------------------------------------------------------------------------------

TeamsTournamentTeamMetaData TeamsTournamentManager::GetTeamsTournamentTeamMetaData(const std::string& json) const {
  TeamsTournamentTeamMetaData metaData =
      storage::FromJsonText<TeamsTournamentTeamMetaData>(json).value_or(TeamsTournamentTeamMetaData{});
  if (_badWordsFilterManager) metaData.teamName = _badWordsFilterManager->FindBadWordAndReplaceWithStar(metaData.teamName);
  return metaData;
}

TeamsTournamentPlayerMetaData TeamsTournamentManager::GetTeamsTournamentPlayerMetaData(const std::string& json) const {
  TeamsTournamentPlayerMetaData metaData =
      storage::FromJsonText<TeamsTournamentPlayerMetaData>(json).value_or(TeamsTournamentPlayerMetaData{});
  if (_badWordsFilterManager)
    metaData.displayName = _badWordsFilterManager->FindBadWordAndReplaceWithStar(metaData.displayName);
  // Filled in after the filter, so the guest text itself is not starred. Without a team
  // configuration the name stays empty.
  if (metaData.displayName.empty() && _teamConfig) metaData.displayName = _teamConfig->LocalizedStringGuestUser().defaultValue;
  return metaData;
}

// Gives the first own record, or null. The pointer leads into the caller's vector and is valid
// only until that vector is changed or destroyed.
TeamsTournamentManager::Record* TeamsTournamentManager::FindOwnUserData(std::vector<Record>& users) {
  for (Record& record : users)
    if (record.IsOwnerRecord) return &record;
  return nullptr;
}

// The result is a position counted from 0, not a rank.
int TeamsTournamentManager::FindOwnUserDataIndex(const std::vector<Record>& users) {
  for (std::size_t i = 0; i < users.size(); ++i)
    if (users[i].IsOwnerRecord) return static_cast<int>(i);
  throw std::out_of_range("_TeamsTournament_: did not find own userin the given list of users");
}

}  // namespace tilvane::teams
