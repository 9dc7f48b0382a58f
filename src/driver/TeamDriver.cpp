/*
 * Gives scripts commands that open the team panel and stage a teams tournament, a team chest event
 * or the team leaderboards, plus a state section with the team, the shown tab and the open popups.
 * The staging commands build schedules and records locally and put them into the game's own
 * managers and data objects, which they look up in the map scene on each run. Commands answer with
 * an error text or with nothing, and several of their fields can be combined in one command, where
 * they are applied in a fixed order.
 */
#include "driver/TeamDriver.h"

#include <nlohmann/json.hpp>

#include <string>
#include <typeinfo>
#include <utility>

#include "driver/ScriptDriver.h"
#include "platform/di/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "teams/screens/AvatarsSelection.h"
#include "teams/screens/EditTeamPopUpController.h"
#include "teams/screens/TeamInfoPopUpController.h"
#include "teams/screens/TeamPreJoinPopupController.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/screens/TeamAboutPopUpController.h"
#include "teams/screens/TeamDetailsPopUpController.h"
#include "teams/screens/TeamPanelController.h"
#include "teams/screens/TeamPanelManager.h"
#include "teams/screens/TeamPanelScope.h"
#include "teams/screens/TeamSearchPopUpController.h"
#include "platform/core/Clock.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RecordJson.h"
#include "storage/TeamData.h"
#include "live_events/framework/TournamentsData.h"
#include "teams/TeamChestData.h"
#include "teams/TeamChestManager.h"
#include "teams/TeamTopPlayersLeaderboardManager.h"
#include "teams/TeamTopTeamsLeaderboardManager.h"
#include "teams/TeamsTournamentData.h"
#include "teams/screens/ITeamChestPopups.h"
#include "teams/screens/TeamChestMainPopupController.h"
#include "teams/TeamsTournamentManager.h"
#include "teams/network/TeamWireJson.h"
#include "teams/screens/TeamsTournamentMainPopupController.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::driver {
namespace {

using teams::TeamTab;

// Used in both directions: ReadTab turns a name into a tab, and ShownPage turns the current state
// into a name. "None" is there as a valid input and is skipped when looking for the shown page.
const std::pair<const char*, TeamTab> TabNames[] = {{"None", TeamTab::None},     {"Create", TeamTab::Create},
                                                    {"Join", TeamTab::Join},     {"Chat", TeamTab::Chat},
                                                    {"MyTeam", TeamTab::MyTeam}, {"Rating", TeamTab::Rating},
                                                    {"Friends", TeamTab::Friends}};

// The returned text is an error, so nullopt means success. An absent field is a success too and
// leaves tab at the caller's default, while a value that is not text or not in the table ends in
// the error.
std::optional<std::string> ReadTab(const nlohmann::json& command, const char* field, TeamTab& tab) {
  const auto found = command.find(field);
  if (found == command.end()) return std::nullopt;
  if (found->is_string())
    for (const auto& [name, value] : TabNames)
      if (found->get<std::string>() == name) {
        tab = value;
        return std::nullopt;
      }
  return "\"teamPanel\": \"" + std::string(field) + "\" is not a tab (Create, Join, Chat, MyTeam, Rating, Friends, None)";
}

// The state machine holds a state object, not a tab, so the object's dynamic type is compared with
// the type registered for each tab. The result is null when there is no scope, no current state or
// no tab for that state.
const char* ShownPage(teams::TeamPanelController& panel) {
  teams::TeamPanelScope* scope = panel.Scope();
  if (scope == nullptr || scope->StateMachine().CurrentState() == nullptr) return nullptr;
  const std::type_info& shown = typeid(*scope->StateMachine().CurrentState());
  for (const auto& [name, tab] : TabNames)
    if (tab != TeamTab::None && shown == teams::StateMachine::GetStateType(tab)) return name;
  return nullptr;
}

template <class TPopup>
void AddOpen(engine::Engine& engine, const char* name, nlohmann::json& popups) {
  // Adds the name once, however many objects of the type are found.
  if (!engine.FindObjectsOfType<TPopup>().empty()) popups.push_back(name);
}

}  // namespace

void AddTeamCommands(ScriptDriver& driver, engine::Engine& engine, std::function<di::Context*()> mapScene) {
  driver.RegisterCommand("teamPanel", [mapScene](const nlohmann::json& command) -> std::optional<std::string> {
    di::Context* scene = mapScene();
    auto* manager = scene != nullptr ? scene->Container().TryResolve<teams::TeamPanelManager>() : nullptr;
    if (manager == nullptr) return "\"teamPanel\" needs the map";
    TeamTab pre = TeamTab::None, post = TeamTab::None;
    // Both tabs are read before the panel is touched, so a bad "post" does not open it with a
    // valid "pre".
    if (auto error = ReadTab(command, "pre", pre)) return error;
    if (auto error = ReadTab(command, "post", post)) return error;
    manager->CheckAndOpenTeamPanel(pre, post);
    return std::nullopt;
  });
  // The teams tournament on the device, for screens and shots: {"cmd":"teamsTournament","start":true} runs a
  // tournament from an hour ago for a day (whatever the player's level), "entered":true enters the player, and
  // "standings":{...} takes standings as "fetch team tournament" answers them (rows with isOwnerRecord, userName,
  // ranking, medalAmount, metadata and id; teamsTournamentSpecs).
  driver.RegisterCommand("teamsTournament", [mapScene](const nlohmann::json& command) -> std::optional<std::string> {
    di::Context* scene = mapScene();
    auto* manager = scene != nullptr ? scene->Container().TryResolve<teams::TeamsTournamentManager>() : nullptr;
    auto* data = scene != nullptr ? scene->Container().TryResolve<teams::TeamsTournamentData>() : nullptr;
    auto* prefs = scene != nullptr ? scene->Container().TryResolve<storage::PlayerPrefsManager>() : nullptr;
    if (manager == nullptr || data == nullptr || prefs == nullptr || prefs->TeamData == nullptr)
      return "\"teamsTournament\" needs the map";
    if (command.value("start", false)) {
      // The clock is read once, so all times below keep exact distances. With now at 1000000, the
      // event starts at 996400, has its deadline at 1082800 and ends at 1086400, which leaves 23
      // hours to run.
      const std::int64_t now = core::Clock::Current().UnixSeconds();
      teams::TeamsTournamentLiveEventServerData schedule;
      schedule.size = 2500;
      // One past the last recorded number, so the staged event counts as a new one: after event 4
      // this is 5.
      schedule.number = manager->liveEventClientData.lastEventNumber + 1;
      schedule.isLive = true;
      schedule.preStartTime = now - 7200;
      schedule.startTime = now - 3600;
      schedule.duration = 24;
      // The deadline is computed apart from duration, so the two 24s have to be changed together.
      schedule.deadline = schedule.startTime + 24 * 3600;
      schedule.endTime = schedule.deadline + 3600;
      schedule.postActiveDuration = 12;
      // ActiveEvent is not given the schedule, so it has to be saved first.
      manager->SaveLiveEventData(schedule);
      manager->ActiveEvent(true);
    }
    // Works without "start" as well. A false value is the same as leaving the field out; it does
    // not take the player out again.
    if (command.value("entered", false)) {
      prefs->TeamData->SetHasEnteredTeamsTournament(true);
      prefs->TeamData->SetStartCaching(true);
    }
    if (const auto standings = command.find("standings"); standings != command.end()) {
      // The object is turned back into text so that it passes through the same wire parser type as
      // a reply. If it does not parse, the command ends with "start" and "entered" already
      // applied.
      auto reply = teams::FromWireText<teams::FetchTeamsTournamentDataResponseDTO>(standings->dump());
      if (!reply) return "\"standings\" is not a reply of \"fetch team tournament\"";
      data->TopTeamsRecord = std::move(reply->topTeams);
      data->TeamsAroundMyTeamRecords = std::move(reply->aroundMyOwnTeams);
      data->PlayersRecords = std::move(reply->players);
      data->TeamsTournamentSpecs = reply->teamsTournamentSpecs;
      using Medal = live_events::MedalBasedLeaderboardUserDataComparer;
      // The own records are looked up in data without arguments, so the lists must be stored
      // before this. Without an own row the earlier score stays.
      if (const auto* own = data->SelfTeamRecord()) data->SelfTeamScore = static_cast<int>(Medal::Amount(own->MedalAmount));
      if (const auto* own = data->SelfPlayerRecord()) data->SelfPlayerScore = static_cast<int>(Medal::Amount(own->MedalAmount));
      // Set before the event is raised, so that a listener that tests the flag finds it true.
      manager->IsLeaderboardDataFetched = true;
      manager->OnLeaderboardDataFetched.Invoke();
    }
    return std::nullopt;
  });
  // The team chest on the device, for screens and shots: "start":true runs an event from an hour ago for a day
  // (whatever the level), "total" and "members" (rows {userId, userName, displayName, medals, own}) stand for
  // a fetch, "seen" is the total last seen on the bar, and "open" opens the chest's "main", "activation" or
  // "join" popup.
  driver.RegisterCommand("teamChest", [mapScene](const nlohmann::json& command) -> std::optional<std::string> {
    di::Context* scene = mapScene();
    auto* manager = scene != nullptr ? scene->Container().TryResolve<teams::TeamChestManager>() : nullptr;
    auto* data = scene != nullptr ? scene->Container().TryResolve<teams::TeamChestData>() : nullptr;
    auto* popups = scene != nullptr ? scene->Container().TryResolve<teams::ITeamChestPopups>() : nullptr;
    // The stored data hangs on the manager, so a missing manager also makes this null, and the
    // check below covers both.
    storage::TeamData* stored = manager != nullptr ? manager->Data() : nullptr;
    if (manager == nullptr || data == nullptr || popups == nullptr || stored == nullptr) return "\"teamChest\" needs the map";
    if (command.value("start", false)) {
      const std::int64_t now = core::Clock::Current().UnixSeconds();
      live_events::LiveEventServerData schedule;
      schedule.number = manager->liveEventClientData.lastEventNumber + 1;
      schedule.isLive = true;
      schedule.preStartTime = now - 7200;
      schedule.startTime = now - 3600;
      schedule.duration = 24;
      schedule.deadline = schedule.startTime + 24 * 3600;
      schedule.endTime = schedule.deadline + 3600;
      schedule.postActiveDuration = 12;
      manager->SaveLiveEventData(schedule);
      manager->ActiveEvent(true);
      // Unlike the tournament command, where "entered" is a field of its own, starting the chest
      // also enters the player.
      stored->SetHasEnteredTeamChest(true);
    }
    // The team names and "members" are read only inside this branch, so they have no effect
    // without "total".
    if (const auto total = command.find("total"); total != command.end()) {
      // The type is tested before the value is converted, so 12 passes while 12.0, "12" and -1 are
      // refused.
      if (!total->is_number_integer() || total->get<int>() < 0) return "\"total\" is a count of keys";
      teams::TeamChestDataResponseDTO fetched;
      fetched.totalMedals = total->get<int>();
      fetched.teamName = command.value("teamName", std::string("Maple"));
      fetched.teamAvatar = command.value("teamAvatar", std::string("1"));
      // Clears the player's row from an earlier command, so that a list without an "own" row
      // leaves the player without one.
      data->SelfPlayerDataFetched.reset();
      for (const nlohmann::json& row : command.value("members", nlohmann::json::array())) {
        if (!row.is_object()) return "\"members\" rows are objects";
        const int medals = row.value("medals", 0);
        teams::TeamChestRecordMetaData meta{row.value("leader", false), row.value("displayName", std::string()), ""};
        // Arguments go by position. The medals travel as text here, 7 as "7", and the metadata as
        // JSON text, while the player's own entry below keeps the number.
        fetched.users.emplace_back(row.value("own", false), "0", std::to_string(medals), row.value("userName", std::string()),
                                   storage::ToJsonText(meta), row.value("userId", std::string()), row.value("updated", 0));
        // If several rows are marked as own, the last one stays.
        if (row.value("own", false))
          data->SelfPlayerDataFetched = teams::TeamChestUserData{row.value("userId", std::string()), medals, 0, {}, 0};
      }
      manager->SaveTeamChestLocalData(&fetched, nullptr);
      data->HasSavedData = true;
    }
    // Unlike "total", a value that is not an integer is passed over without an error.
    if (const auto seen = command.find("seen"); seen != command.end() && seen->is_number_integer())
      stored->SetLastSeenKeys(seen->get<int>());
    // Comes last, so that a popup opened by the same command finds the staged event and totals in
    // place. A value that is not text becomes the empty string and gets the error.
    if (const auto open = command.find("open"); open != command.end()) {
      const std::string which = open->is_string() ? open->get<std::string>() : std::string();
      if (which == "main") popups->ShowMainPopup();
      else if (which == "activation") popups->ShowActivationPopup();
      else if (which == "join") popups->ShowJoinTeamPopup();
      else return "\"open\" is main, activation or join";
    }
    return std::nullopt;
  });
  // The two team leaderboards as fetched, for the rating tab: "teams" and "players" are lists of records
  // {ownerId, username, score, metadata (an object)}.
  driver.RegisterCommand("teamBoards", [mapScene](const nlohmann::json& command) -> std::optional<std::string> {
    di::Context* scene = mapScene();
    auto* boards = scene != nullptr ? scene->Container().TryResolve<live_events::TournamentsData>() : nullptr;
    auto* teamsBoard = scene != nullptr ? scene->Container().TryResolve<teams::TeamTopTeamsLeaderboardManager>() : nullptr;
    auto* playersBoard = scene != nullptr ? scene->Container().TryResolve<teams::TeamTopPlayersLeaderboardManager>() : nullptr;
    if (boards == nullptr || teamsBoard == nullptr || playersBoard == nullptr) return "\"teamBoards\" needs the map";
    // Replaces the target list with the given rows and returns false at the first row that is not
    // an object. The target is cleared before the rows are read, so on such a failure it holds
    // just the rows before the bad one.
    auto read = [](const nlohmann::json& rows, std::vector<live_events::LeaderboardUserData>& into) -> bool {
      if (!rows.is_array()) return false;
      into.clear();
      for (const nlohmann::json& row : rows) {
        if (!row.is_object()) return false;
        live_events::LeaderboardUserData line;
        line.Id = row.value("ownerId", std::string());
        line.UserName = row.value("username", std::string());
        // The rank is the place in the list, taken before the row is added: the third row finds
        // two entries and gets rank 3. Scores are not sorted here, so the script must send the
        // rows in order.
        line.Ranking = static_cast<int>(into.size()) + 1;
        line.MedalAmount = std::to_string(row.value("score", 0));
        // The record keeps its metadata as text, so the object is serialized; a row without any
        // gets an empty object.
        line.Metadata = row.contains("metadata") ? row["metadata"].dump() : "{}";
        into.push_back(std::move(line));
      }
      return true;
    };
    // The contains test must stay in front: on a const JSON object the index operator requires the
    // key to exist.
    if (command.contains("teams") && !read(command["teams"], boards->TeamTopTeamsLeaderboardTopPlayerRecords))
      return "\"teams\" is a list of records";
    if (command.contains("players") && !read(command["players"], boards->TeamTopPlayersLeaderboardTopPlayerRecords))
      return "\"players\" is a list of records";
    // Both boards are marked as fetched even if just one list was given; the other keeps the
    // records it had.
    teamsBoard->IsLeaderboardDataFetched = true;
    playersBoard->IsLeaderboardDataFetched = true;
    return std::nullopt;
  });
  // The engine is captured by reference and used on each later read, so it must outlive the
  // driver's use of this section.
  driver.AddStateSection("team", [&engine, mapScene]() -> nlohmann::json {
    di::Context* scene = mapScene();
    if (scene == nullptr) return nullptr;
    auto* manager = scene->Container().TryResolve<teams::TeamPanelManager>();
    auto* general = scene->Container().TryResolve<teams::TeamGeneralData>();
    if (manager == nullptr || general == nullptr) return nullptr;
    // The team fields are present from the start as null, so scripts see the same keys with and
    // without a team.
    nlohmann::json team = {{"inTeam", general->IsInTeam()}, {"id", nullptr}, {"name", nullptr}, {"members", nullptr}};
    // Both conditions are needed: the team data may be absent, and a team that is held counts only
    // while the player is in it.
    if (const auto& current = general->CurrentTeam(); current && general->IsInTeam()) {
      team["id"] = current->id;
      team["name"] = current->name;
      team["members"] = current->edgeCount;
    }
    teams::TeamPanelController* panel = manager->OpenPanel();
    const char* page = panel != nullptr ? ShownPage(*panel) : nullptr;
    // The null is made explicitly because a JSON string cannot be built from a null character
    // pointer.
    team["shownTab"] = page != nullptr ? nlohmann::json(page) : nlohmann::json(nullptr);
    nlohmann::json popups = nlohmann::json::array();
    // The panel is taken from its manager, while the popups below are found by type in the engine.
    // The array follows this fixed order, not the order in which the popups were opened.
    if (panel != nullptr) popups.push_back("TeamPanel");
    AddOpen<teams::TeamSearchPopUpController>(engine, "TeamSearch", popups);
    AddOpen<teams::TeamDetailsPopUpController>(engine, "TeamDetails", popups);
    AddOpen<teams::TeamAboutPopUpController>(engine, "TeamAbout", popups);
    AddOpen<teams::TeamsTournamentMainPopupController>(engine, "TeamsTournamentMain", popups);
    AddOpen<teams::EditTeamPopUpController>(engine, "TeamEdit", popups);
    AddOpen<teams::AvatarsSelectionPopupController>(engine, "AvatarsSelection", popups);
    AddOpen<teams::TeamPreJoinPopupController>(engine, "TeamPreJoin", popups);
    AddOpen<teams::TeamInfoPopUpController>(engine, "TeamInfo", popups);
    AddOpen<teams::TeamChestMainPopupController>(engine, "TeamChestMain", popups);
    team["openPopups"] = std::move(popups);
    return team;
  });
}

}  // namespace tilvane::driver
