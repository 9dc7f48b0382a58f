/*
 * Builds the standings popup and fills its two tabs, teams and players, from the records the
 * tournament data holds. Awake does the whole filling through SetupUi: cached scores go into the
 * records, pointers to them are sorted and ranked, and rows are created from the result. Scores
 * and ranks are written into the shared data itself, not into copies. Start then reports the
 * opening to the manager, whose callback may begin a tutorial on the rows already made. Manager
 * and data are used without null checks, so injection has to come before Awake.
 */
#include "teams/screens/TeamsTournamentMainPopupController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/ITeamsTournamentRewardsCanvas.h"
#include "teams/TeamsTournamentData.h"
#include "teams/TeamsTournamentManager.h"
#include "teams/screens/ITeamsTournamentTutorial.h"
#include "teams/screens/TeamWidgets.h"
#include "teams/screens/TeamsTournamentTeamDetails.h"
#include "ui/kit/StickyScrollView.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::GameObject;
using Medal = live_events::MedalBasedLeaderboardUserDataComparer;
using Record = TeamsTournamentMainPopupController::Record;

// Medal counts are kept as text in the records, so each comparison and each row goes through this
// conversion: a MedalAmount of "12" gives 12. SetMedalAmount is the way back.
int Crowns(const Record& record) { return static_cast<int>(Medal::Amount(record.MedalAmount)); }

// A scrolling list whose own row, while scrolled out of sight, shows pinned at the list's top or bottom edge.
// The pinned copies sit beside the list, not in it, so the list's layout leaves them where they are.
ui::StickyScrollView& StickyList(GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at,
                                 engine::Transform*& content) {
  GameObject& holder = Child(parent, name);
  Place(holder, size, at);
  gui::ScrollRect* scroll = nullptr;
  GameObject& list = teamwidgets::ScrollList(holder, "List", size, {0, 0}, 8, &scroll);
  auto& sticky = holder.AddComponent<ui::StickyScrollView>();
  sticky.scrollRect = scroll;
  GameObject& top = Child(holder, "TopPinned");
  // The 110-high strips are moved in from the edge by half their height. In a list 800 high their
  // centres lie at 345 and -345, so their outer edges meet the list's at 400 and -400.
  Place(top, {size.x, 110}, {0, size.y / 2 - 55});
  GameObject& bottom = Child(holder, "BottomPinned");
  Place(bottom, {size.x, 110}, {0, -size.y / 2 + 55});
  // Empty (and so unseen) until the own row's copies come; the sticky view then shows one while the row is
  // out of sight. They stay active until then so that the layout places them.
  sticky.topPinnedRecordContainer = &top.transform();
  sticky.bottomPinnedRecordContainer = &bottom.transform();
  // Hands the rows' parent back through the reference, so the caller can bind it straight to one
  // of the popup's container fields.
  content = &list.transform();
  return sticky;
}

void BuildMainPopup(GameObject& root) {
  GameObject& panel = teamwidgets::PopupFrame(root, {980, 1560});
  auto& popup = root.AddComponent<TeamsTournamentMainPopupController>();
  popup.mainPopup = &panel.transform();
  Label(panel, "Title", 50, {700, 80}, {0, 700}).SetText("Teams tournament");
  popup.infoButton = &PressButton(panel, "InfoButton", "league_info", {80, 80}, {-400, 700});
  popup.infoPopupRect = &popup.infoButton->gameObject().transform();
  popup.teamsTabButton = &teamwidgets::CaptionButton(panel, "TeamsTabButton", "button_blue", "Teams", {300, 90}, {-160, 590}, 36);
  popup.playersTabButton =
      &teamwidgets::CaptionButton(panel, "PlayersTabButton", "button_blue", "Players", {300, 90}, {160, 590}, 36);
  GameObject& timer = Child(panel, "Timer");
  // The countdown and the text for a finished event share one spot; SetupTimer shows at most one
  // of them.
  Place(timer, {400, 60}, {0, 500});
  auto& countdown = timer.AddComponent<ui::TimerController>();
  countdown.remainedTimeText = &Label(timer, "RemainedTime", 32, {400, 60}, {0, 0});
  teamwidgets::DaysOrClock(countdown);
  popup.timerController = &countdown;
  GameObject& finished = Child(panel, "EventFinished");
  Place(finished, {400, 60}, {0, 500});
  Label(finished, "Text", 32, {400, 60}, {0, 0}).SetText("The tournament has ended");
  popup.eventFinishedObject = &finished;

  GameObject& teams = Child(panel, "TeamsTab");
  Place(teams, {940, 1300}, {0, -180});
  popup.teamsTab = &teams;
  // In the 1300-high tab the top section reaches from 630 down to -190 and the section around the
  // own team from -210 to -650, which leaves 20 between them.
  GameObject& top = Child(teams, "TopTeams");
  Place(top, {940, 820}, {0, 220});
  popup.topTeamsTransforms = &top.transform();
  popup.teamsStickyScrollView = &StickyList(top, "TopTeamsList", {920, 800}, {0, 0}, popup.topTeamsContainer);
  GameObject& around = Child(teams, "AroundOwner");
  Place(around, {940, 440}, {0, -430});
  popup.myTeamsTransforms = &around.transform();
  // The list is a child of the AroundOwner object, and the setup code relies on that: it hides the
  // whole section by switching off the container's parent.
  GameObject& aroundList = teamwidgets::VerticalList(around, "TeamsAroundOwnerList", {920, 420}, {0, 0}, 8);
  popup.teamsAroundOwnerContainer = &aroundList.transform();

  GameObject& players = Child(panel, "PlayersTab");
  Place(players, {940, 1300}, {0, -180});
  popup.playersTab = &players;
  popup.playersStickyScrollView = &StickyList(players, "PlayersList", {920, 1260}, {0, 0}, popup.playersContainer);

  // A transparent layer, far larger than the panel, that catches a press anywhere while a bubble
  // is open. Its handler may hold the popup by reference because the layer and the popup belong to
  // the same root.
  GameObject& overlay = Child(root, "PointerHandler");
  Place(overlay, {4000, 4000});
  auto& press = overlay.AddComponent<gui::Button>();
  Picture(overlay, "", engine::Color{0, 0, 0, 0}, true);
  press.onClick.Add([&popup] { popup.OnPointerHandlerPressed(); });
  popup.pointerHandler = &overlay;
}

}  // namespace

void TeamsTournamentMainPopupController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildMainPopup, "TeamsTournamentMainPopup");
}

void TeamsTournamentMainPopupController::Inject(di::Injector& in) {
  in(_manager)(_data);
  in.Optional(_uiEventManager)
      .Optional(_tutorial)
      .Optional(_rewardsCanvas)
      .Optional(_teamRows)
      .Optional(_playerRowFactory)
      .Optional(_infoPopups)
      .Optional(_teamDetails);
}

void TeamsTournamentMainPopupController::Awake() {
  // The layer stays off until a bubble opens; left on, it would take the presses meant for the
  // buttons and rows below it.
  if (pointerHandler) pointerHandler->SetActive(false);
  if (_uiEventManager) {
    _uiEventManager->SetButtonListener(infoButton, [this] { OnInfoButtonClicked(); }, true, 0.5f);
    _uiEventManager->SetButtonListener(teamsTabButton, [this] { ChangeTabs(TeamTournamentsTab::Teams); }, true, 0.5f);
    _uiEventManager->SetButtonListener(playersTabButton, [this] { ChangeTabs(TeamTournamentsTab::Players); }, true, 0.5f);
  }
  // The rows have to exist before Start, because the tutorial it may lead to needs the first team
  // row.
  SetupUi();
}

void TeamsTournamentMainPopupController::Start() {
  _manager->OnMainPopupOpened(
      [this, alive = std::weak_ptr<bool>(_alive)] {
        if (!alive.expired()) StartTutorial();
      },
      _rewardsCanvas);
}

// A tutorial still running when the popup starts closing ends unsaved, while the parts it lifted can still go
// home to a whole popup.
void TeamsTournamentMainPopupController::OnClose() { EndTutorial(); }

void TeamsTournamentMainPopupController::EndTutorial() {
  // Both OnClose and OnDestroy come here, the latter for a popup destroyed without closing. The
  // exchange clears the flag on the first call, so the tutorial is ended once, and not at all if
  // this popup never started it.
  if (std::exchange(_tutorialStarted, false) && _tutorial) _tutorial->EndTeamsTournamentTutorial();
}

void TeamsTournamentMainPopupController::OnDestroy() {
  EndTutorial();
  _alive.reset();
  _timer = {};
}

// Both tabs are filled up front, so a later change of tab only switches objects on and off.
void TeamsTournamentMainPopupController::SetupUi() {
  SetupPlayersRecords();
  SetupTeamsRecords();
  ChangeTabs(TeamTournamentsTab::Teams);
  SetupTimer();
}

void TeamsTournamentMainPopupController::Sort(std::vector<Record*>& list) {
  // A stable sort keeps records that compare equal in the order they had. Only pointers move; the
  // records stay where they are in the data, so other pointers to them remain valid.
  std::stable_sort(list.begin(), list.end(), [](const Record* x, const Record* y) { return Medal::Compare(x, y) < 0; });
}

void TeamsTournamentMainPopupController::UpdateRankingsAfterSort(std::vector<Record*>& list, int baseRanking) {
  // Ranks follow the position in the list, so tied records still get different numbers: a base of
  // 48 and three records give 48, 49 and 50. The caller sorts first.
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->Ranking = baseRanking + static_cast<int>(i);
}

void TeamsTournamentMainPopupController::SetMedalAmount(Record& record, int amount) {
  record.MedalAmount = std::to_string(amount);
}

void TeamsTournamentMainPopupController::AddUserCachedScoreToTeamRecord(std::vector<Record>& list, int score) {
  // The cached score replaces the fetched one and is not added to it: a record with "10" and a
  // cached score of 12 ends with "12". A list without an own record is left unchanged.
  if (Record* own = TeamsTournamentManager::FindOwnUserData(list)) SetMedalAmount(*own, score);
}

void TeamsTournamentMainPopupController::AddUserCachedScoreToTeamRecord() {
  // Once the event is post-active the fetched scores stand. Before that, the own team's score is
  // written into both lists, so its two records agree.
  if (_manager->IsTeamsTournamentPostActive()) return;
  AddUserCachedScoreToTeamRecord(_data->TopTeamsRecord, _data->SelfTeamScore);
  AddUserCachedScoreToTeamRecord(_data->TeamsAroundMyTeamRecords, _data->SelfTeamScore);
}

void TeamsTournamentMainPopupController::SetupPlayersData() {
  if (_manager->IsTeamsTournamentPostActive()) return;
  AddUserCachedScoreToTeamRecord(_data->PlayersRecords, _data->SelfPlayerScore);
}

bool TeamsTournamentMainPopupController::IsOwnUserInTheList(const std::vector<Record*>& list) {
  return std::any_of(list.begin(), list.end(), [](const Record* r) { return r->IsOwnerRecord; });
}

Record* TeamsTournamentMainPopupController::GetLastTopPlayer(const std::vector<Record*>& list) {
  Record* last = nullptr;
  // Looks for the fewest crowns instead of taking the last element, because the list has not been
  // sorted yet when this is asked. An empty list gives null.
  for (Record* record : list)
    if (!last || Crowns(*record) < Crowns(*last)) last = record;
  return last;
}

void TeamsTournamentMainPopupController::SetupPlayersRecords() {
  // The cached score has to be in the record before the sort, or the player's own row would be
  // placed by the older count. Ranks are written even when there is no factory to make rows.
  SetupPlayersData();
  std::vector<Record*> list;
  for (Record& record : _data->PlayersRecords) list.push_back(&record);
  Sort(list);
  UpdateRankingsAfterSort(list, 1);
  if (!_playerRowFactory || !playersContainer) return;
  for (Record* record : list) {
    const TeamsTournamentPlayerMetaData meta = _manager->GetTeamsTournamentPlayerMetaData(record->Metadata);
    const PlayerTeamsTournamentRecordModel model{.IsLeader = meta.isLeader,
                                                 .Rank = record->Ranking,
                                                 .DisplayName = meta.displayName,
                                                 .Crowns = Crowns(*record),
                                                 .IsOwner = record->IsOwnerRecord,
                                                 .AvatarUrl = meta.avatarUrl};
    PlayerTeamsTournamentRecordController* row = _playerRowFactory->Create(model);
    row->gameObject().transform().SetParent(playersContainer, true);
    _playerRows.push_back(row);
    // The own row gets two more copies from the same model, one for each pinned edge. They go to
    // the sticky view and not into _playerRows, which holds just the rows in the list.
    if (record->IsOwnerRecord && playersStickyScrollView) {
      PlayerTeamsTournamentRecordController* top = _playerRowFactory->Create(model);
      PlayerTeamsTournamentRecordController* bottom = _playerRowFactory->Create(model);
      playersStickyScrollView->Setup(row->gameObject().transform(), top->gameObject().transform(),
                                     bottom->gameObject().transform());
    }
  }
}

// Answers whether one merged list can show the own team, and may change topList on the way. With
// top crowns of 30, 20 and 10 and an own count of 15, the team with 10 is taken out and the own
// team put in. Without an own record the section around it is hidden and the answer is false.
bool TeamsTournamentMainPopupController::IsUserTeamRecordNearTopPlayers(std::vector<Record*>& topList) {
  Record* self = _data->SelfTeamRecord();
  if (!self) {
    if (teamsAroundOwnerContainer && teamsAroundOwnerContainer->Parent())
      teamsAroundOwnerContainer->Parent()->gameObject().SetActive(false);
    return false;
  }
  if (!IsOwnUserInTheList(topList) && !topList.empty()) {
    Record* last = GetLastTopPlayer(topList);
    if (last && Crowns(*last) < Crowns(*self)) {
      topList.push_back(self);
      // The removal searches again for the pointer, since push_back may have moved the list's
      // storage and made earlier iterators invalid.
      topList.erase(std::find(topList.begin(), topList.end(), last));
      _isOwnUserAddedToTopPlayers = true;
      return true;
    }
  }
  const auto& specs = _data->TeamsTournamentSpecs;
  // Without such a swap the ranking decides: with 10 top records and 5 around the owner, rank 15
  // still counts as near and rank 16 does not. A rank below 1 is never near.
  return self->Ranking >= 1 && self->Ranking <= specs.topRecords + specs.recordsAroundOwner;
}

void TeamsTournamentMainPopupController::SetupTeamsRecords() {
  std::vector<Record*> topList;
  for (Record& record : _data->TopTeamsRecord) topList.push_back(&record);
  // The pointers collected above see these new scores as well. The scores have to be in place
  // before the next call, which compares crowns to decide on the layout.
  AddUserCachedScoreToTeamRecord();
  if (IsUserTeamRecordNearTopPlayers(topList)) {
    for (Record& record : _data->TeamsAroundMyTeamRecords) {
      // After a swap the own team is already in topList through SelfTeamRecord, so its record from
      // this list would show it twice.
      if (record.IsOwnerRecord && _isOwnUserAddedToTopPlayers) continue;
      // The two lists can overlap, so the same record, the same rank or the same id counts as
      // already listed. With ranks 1 to 10 on top and 9 to 13 around the owner, only 11, 12 and 13
      // are added.
      const bool listed = std::any_of(topList.begin(), topList.end(), [&](const Record* r) {
        return r == &record || r->Ranking == record.Ranking || r->Id == record.Id;
      });
      if (!listed) topList.push_back(&record);
    }
    if (teamsAroundOwnerContainer && teamsAroundOwnerContainer->Parent())
      teamsAroundOwnerContainer->Parent()->gameObject().SetActive(false);
  } else if (_data->SelfTeamRecord()) {
    std::vector<Record*> around;
    for (Record& record : _data->TeamsAroundMyTeamRecords) around.push_back(&record);
    Sort(around);
    if (!around.empty()) UpdateRankingsAfterSort(around, around.front()->Ranking);
    if (teamsAroundOwnerContainer)
      for (Record* record : around)
        if (auto* row = CreateTeamEntity(*record, *teamsAroundOwnerContainer)) _aroundOwnerRows.push_back(row);
  }
  Sort(topList);
  UpdateRankingsAfterSort(topList, 1);
  // A negative setting becomes 0 before the cast, which would otherwise turn it into a huge size.
  const auto top = static_cast<std::size_t>(std::max(0, _data->TeamsTournamentSpecs.topRecords));
  const auto owner = std::find_if(topList.begin(), topList.end(), [](const Record* r) { return r->IsOwnerRecord; });
  // The extra teams are kept only when they are needed to reach the own team. With 10 top records
  // and 13 teams listed, an owner at index 7 cuts the list to 10, while an owner at index 11 keeps
  // all 13.
  if (owner != topList.end() && static_cast<std::size_t>(owner - topList.begin()) < top && topList.size() > top)
    topList.resize(top);
  if (!topTeamsContainer) return;
  for (Record* record : topList)
    if (auto* row = CreateTeamEntity(*record, *topTeamsContainer)) _topTeamRows.push_back(row);
}

TeamTeamsTournamentRecordController* TeamsTournamentMainPopupController::CreateTeamEntity(Record& record,
                                                                                           engine::Transform& container) {
  // Unranked records get no row. A negative crown count drops a team too, unless it is the
  // player's own.
  if (record.Ranking < 1) return nullptr;
  if (Crowns(record) < 0 && !record.IsOwnerRecord) return nullptr;
  if (!_teamRows) return nullptr;
  const TeamsTournamentTeamMetaData meta = _manager->GetTeamsTournamentTeamMetaData(record.Metadata);
  TeamTeamsTournamentRecordModel model{.TeamId = meta.teamId,
                                       .Rank = record.Ranking,
                                       .TeamName = meta.teamName,
                                       .Crowns = Crowns(record),
                                       .Avatar = meta.teamAvatar,
                                       .IsSelfTeam = record.IsOwnerRecord,
                                       .MainPopup = this,
                                       .OnBubbleOpened = [this] { OnABubbleOpened(); }};
  // Used up to three times for one record, so the pinned copies open the team's details on a press
  // just as the row in the list does.
  auto make = [this, &model] {
    TeamTeamsTournamentRecordController* made = _teamRows->Create(model);
    if (_teamDetails)
      made->OnButtonClicked.Add([details = _teamDetails](const TeamTeamsTournamentRecordModel& pressed) {
        details->OpenTeam(pressed.TeamId, pressed.TeamName);
      });
    return made;
  };
  TeamTeamsTournamentRecordController* row = make();
  row->gameObject().transform().SetParent(&container, true);
  // Pinned only while the own team is in the scrolling top list; the around section shows it anyway.
  if (record.IsOwnerRecord && teamsStickyScrollView && &container == topTeamsContainer) {
    TeamTeamsTournamentRecordController* top = make();
    TeamTeamsTournamentRecordController* bottom = make();
    teamsStickyScrollView->Setup(row->gameObject().transform(), top->gameObject().transform(),
                                 bottom->gameObject().transform());
  }
  return row;
}

void TeamsTournamentMainPopupController::ChangeTabs(TeamTournamentsTab tab) {
  // The check comes before either tab is touched, so a wrong value throws and leaves the shown tab
  // as it was.
  if (tab != TeamTournamentsTab::Players && tab != TeamTournamentsTab::Teams)
    throw std::out_of_range("tab: not a tab of the teams tournament (" + std::to_string(static_cast<int>(tab)) + ")");
  if (playersTab) playersTab->SetActive(tab == TeamTournamentsTab::Players);
  if (teamsTab) teamsTab->SetActive(tab == TeamTournamentsTab::Teams);
}

// The pinned copies follow the laid-out list of the tab shown. The scroll view reports a change while the
// layout is still moving the rows, so the copies are placed again after each frame's layout.
void TeamsTournamentMainPopupController::LateUpdate() {
  if (teamsTab && teamsTab->ActiveSelf() && teamsStickyScrollView) teamsStickyScrollView->OnScrollChanged();
  if (playersTab && playersTab->ActiveSelf() && playersStickyScrollView) playersStickyScrollView->OnScrollChanged();
}

void TeamsTournamentMainPopupController::SetupTimer() {
  // Both parts are switched off first, so an event that is neither active nor post-active shows
  // neither.
  if (timerController) timerController->gameObject().SetActive(false);
  if (eventFinishedObject) eventFinishedObject->SetActive(false);
  if (_manager->IsTeamsTournamentActive()) {
    if (timerController) {
      timerController->gameObject().SetActive(true);
      _timer = _manager->RemainingTime.Subscribe([timer = timerController](const auto& left) { timer->Setup(left); });
    }
  } else if (_manager->IsTeamsTournamentPostActive()) {
    if (eventFinishedObject) eventFinishedObject->SetActive(true);
  }
}

void TeamsTournamentMainPopupController::OnInfoButtonClicked() {
  if (_infoPopups) _infoPopups->Create();
}

void TeamsTournamentMainPopupController::OnABubbleOpened() {
  if (pointerHandler) pointerHandler->SetActive(true);
}

void TeamsTournamentMainPopupController::OnPointerHandlerPressed() {
  // Listeners hear of the press before the layer is switched off; after that, presses reach the
  // popup again until the next bubble opens.
  OnPointerDownClicked.Invoke();
  if (pointerHandler) pointerHandler->SetActive(false);
}

void TeamsTournamentMainPopupController::StartTutorial() {
  // The tutorial needs a team row and each of the transforms it is given. If one is missing it
  // does not start, and the flag stays false, so EndTutorial has nothing to end.
  if (!_tutorial || !_tutorial->HasTeamsTournamentTutorial() || _topTeamRows.empty()) return;
  TeamTeamsTournamentRecordController* first = _topTeamRows.front();
  if (!first->crownsView || !topTeamsTransforms || !myTeamsTransforms || !mainPopup || !infoPopupRect) return;
  // Set before the call, so that a popup closing while the tutorial is being started still ends
  // it.
  _tutorialStarted = true;
  // The step callbacks belong to the tutorial and may be called when the popup is gone; through
  // the Ref they then do nothing.
  const engine::Ref<TeamsTournamentMainPopupController> self(this);
  _tutorial->StartTeamsTournamentTutorial(
      first->crownsView->transform(), *topTeamsTransforms,
      [self] {
        if (TeamsTournamentMainPopupController* popup = self.Get()) popup->ChangeTabs(TeamTournamentsTab::Players);
      },
      *myTeamsTransforms, *mainPopup,
      [self] {
        if (TeamsTournamentMainPopupController* popup = self.Get()) popup->OnInfoButtonClicked();
      },
      *infoPopupRect);
}

}  // namespace tilvane::teams
