/*
 * Fills the leaderboard tab with rows, either at Start when the data is there or later from the
 * tournament's fetched event. Both ways go through BuildRows, which has CreateRecords make the
 * rows and then hands the player's row and its two copies to the sticky scroll view; `_built`
 * keeps a second call from adding rows again. Rows share the tab's one prize helper and report
 * bubble requests back to the tab, which remembers the open one. The press listener lives from
 * OnEnable to OnDisable, the fetch listener until OnDestroy.
 */
#include "live_events/screens/MissionLeagueLeaderboardTabController.h"

#include <algorithm>

#include "live_events/MissionLeagueTournamentManager.h"
#include "live_events/framework/TournamentsData.h"
#include "live_events/screens/MissionLeagueScreenInject.h"
#include "platform/engine/GameObject.h"
#include "ui/kit/StickyScrollView.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

void MissionLeagueLeaderboardTabController::Inject(di::Injector& in) {
  in.Optional(_recordFactory).Optional(_tournamentsData).Optional(_uiEventManager);
}

void SquidGamePopupLeaderboardTabController::Inject(di::Injector& in) {
  MissionLeagueLeaderboardTabController::Inject(in);
  InjectScreenData<SquidGameScreenData>(in, _data);
  // SetData passes the same pointer on to the record helper; without it the rows' prize questions
  // would get the empty answers.
  SetData(_data);
}

void NewSquidGamePopupLeaderboardTabController::Inject(di::Injector& in) {
  MissionLeagueLeaderboardTabController::Inject(in);
  InjectScreenData<NewSquidGameScreenData>(in, _data);
  SetData(_data);
}

void MissionLeagueLeaderboardTabController::SetData(MissionLeagueScreenData* data) {
  _data = data;
  _helper.SetData(data);
}

void MissionLeagueLeaderboardTabController::OnEnable() {
  // An id of 0 stands for no subscription, so enabling twice does not add a second listener, and
  // the reset in OnDisable lets the next enable subscribe again.
  if (_uiEventManager && !_pointerSubscription)
    _pointerSubscription = _uiEventManager->OnPointerDown.Add([this] { CloseCurrentRewardBubble(); });
}

void MissionLeagueLeaderboardTabController::OnDisable() {
  if (_uiEventManager && _pointerSubscription) _uiEventManager->OnPointerDown.Remove(_pointerSubscription);
  _pointerSubscription = 0;
}

void MissionLeagueLeaderboardTabController::Start() {
  // Leaving here also skips the subscription below, so a fetch that ends during the tutorial
  // builds nothing through this tab.
  if (!_data || !_data->IsTutorialDone()) return;
  // Opened before the leaderboard has come: the rows come with it, once.
  if (MissionLeagueTournamentManager* tournament = _data->Tournament()) {
    // The manager is remembered so that OnDestroy removes the listener from the very object it was
    // added to, even if SetData has changed `_data` since.
    _fetchedTournament = tournament;
    _fetchedSubscription = tournament->OnLeaderboardDataFetched.Add([this] { BuildRows(); });
  }
  if (HasLeaderboard()) BuildRows();
}

void MissionLeagueLeaderboardTabController::OnDestroy() {
  if (_fetchedTournament && _fetchedSubscription) _fetchedTournament->OnLeaderboardDataFetched.Remove(_fetchedSubscription);
  _fetchedSubscription = 0;
}

// True when there are top records, when no tournament manager exists to wait for, or when the
// fetch has ended without records. In the last two cases the tab may be built with no rows.
bool MissionLeagueLeaderboardTabController::HasLeaderboard() const {
  if (!_data || !_tournamentsData) return false;
  const TournamentLeaderboard& board = _data->Generation() == MissionLeagueGeneration::First
                                           ? _tournamentsData->SquidGame
                                           : _tournamentsData->NewSquidGame;
  const MissionLeagueTournamentManager* tournament = _data->Tournament();
  return board.TopPlayerRecords.has_value() || !tournament || tournament->IsLeaderboardDataFetched;
}

void MissionLeagueLeaderboardTabController::BuildRows() {
  if (_built) return;
  CreateRecords();
  // The sticky view needs all three rows, so it is left alone when the player is not among the
  // records.
  if (stickyScrollView && _ownerRecord && _ownerTopCopyRecord && _ownerBottomCopyRecord)
    stickyScrollView->Setup(_ownerRecord->transform(), _ownerTopCopyRecord->transform(),
                            _ownerBottomCopyRecord->transform());
}

void MissionLeagueLeaderboardTabController::CreateRecords() {
  if (_built || !_data || !_tournamentsData) return;
  // Set only after the checks above, so a call made while data is missing leaves the tab free to
  // build later.
  _built = true;
  const TournamentLeaderboard& board = _data->Generation() == MissionLeagueGeneration::First
                                           ? _tournamentsData->SquidGame
                                           : _tournamentsData->NewSquidGame;
  // A copy, because records may be appended and the list is sorted below; the shared tournament
  // data must keep its own order.
  std::vector<LeaderboardUserData> list = board.TopPlayerRecords.value_or(std::vector<LeaderboardUserData>{});
  const std::vector<LeaderboardUserData> around = board.RecordsAroundOwner.value_or(std::vector<LeaderboardUserData>{});
  MissionLeagueTournamentManager* tournament = _data->Tournament();
  if (tournament && tournament->IsUserRecordNearTopPlayers()) {
    for (const LeaderboardUserData& record : around) {
      // The test runs against the growing list, so repeats within the around-owner records are
      // dropped too. With places 1, 2, 3 listed and 3, 4, 5 around the owner, 3 is skipped and 4
      // and 5 are added, giving five rows.
      const bool listed = std::any_of(list.begin(), list.end(), [&](const LeaderboardUserData& other) {
        return other.Ranking == record.Ranking || other.Id == record.Id;
      });
      if (!listed) list.push_back(record);
    }
    if (aroundOwnerSection) aroundOwnerSection->SetActive(false);
  } else {
    if (aroundOwnerSection) aroundOwnerSection->SetActive(true);
    for (const LeaderboardUserData& record : around)
      if (LeaderboardRecordController* row = CreateRecord(record, false)) _aroundRecords.push_back(row);
  }
  // Merged records were appended at the end, so the sort has to come before the rows are made;
  // being stable, it keeps records that compare equal in their existing order.
  std::stable_sort(list.begin(), list.end(), RankBasedLeaderboardUserDataComparer{});
  for (const LeaderboardUserData& record : list)
    if (LeaderboardRecordController* row = CreateRecord(record, true)) _topRecords.push_back(row);
}

LeaderboardRecordController* MissionLeagueLeaderboardTabController::CreateRecord(const LeaderboardUserData& userData,
                                                                                  bool isTopPlayer) {
  if (!_recordFactory) return nullptr;
  engine::GameObject* container = isTopPlayer ? topPlayerRecordsContainer : aroundOwnerRecordsContainer;
  auto make = [&](engine::GameObject* parent) -> LeaderboardRecordController* {
    LeaderboardRecordController* row = _recordFactory->Create();
    if (!row) return nullptr;
    // Rows hold the address of the tab's own helper, so a later SetData reaches rows already made.
    row->SetHelper(&_helper);
    row->Setup(userData, [this](LeaderboardRecordController& record) { HandlePresentBubbleOpeningRequest(record); },
               "", -1, false);
    if (parent) row->transform().SetParent(&parent->transform(), false);
    row->transform().SetLocalScale({1, 1, 1});
    return row;
  };
  LeaderboardRecordController* row = make(container);
  if (!row) return nullptr;
  if (userData.IsOwnerRecord) {
    // The pinned copies sit outside the list's layout; the sticky scroll view places them.
    _ownerRecord = row;
    // The copies are left out of the top and around-owner lists, and the function returns the row
    // in the container, so FirstRankRecord is that row even when the player is first.
    _ownerTopCopyRecord = make(&gameObject());
    _ownerBottomCopyRecord = make(&gameObject());
  }
  if (userData.Ranking == 1) _firstRankRecord = row;
  return row;
}

// Closing comes before the new row is remembered; the other way round, the close would hit the new
// row and leave the old bubble open.
void MissionLeagueLeaderboardTabController::HandlePresentBubbleOpeningRequest(LeaderboardRecordController& record) {
  CloseCurrentRewardBubble();
  _openBubbleRecord = &record;
  record.OpenRewardBubble();
}

void MissionLeagueLeaderboardTabController::CloseCurrentRewardBubble() {
  if (_openBubbleRecord) _openBubbleRecord->ClosePresentBubble();
  _openBubbleRecord = nullptr;
}

}  // namespace tilvane::live_events
