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
#include "storage/TeamData.h"
#include "teams/TeamsTournamentData.h"
#include "teams/TeamsTournamentManager.h"
#include "teams/network/TeamWireJson.h"
#include "teams/screens/TeamsTournamentMainPopupController.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::driver {
namespace {

using teams::TeamTab;

const std::pair<const char*, TeamTab> TabNames[] = {{"None", TeamTab::None},     {"Create", TeamTab::Create},
                                                    {"Join", TeamTab::Join},     {"Chat", TeamTab::Chat},
                                                    {"MyTeam", TeamTab::MyTeam}, {"Rating", TeamTab::Rating},
                                                    {"Friends", TeamTab::Friends}};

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
  if (!engine.FindObjectsOfType<TPopup>().empty()) popups.push_back(name);
}

}  // namespace

void AddTeamCommands(ScriptDriver& driver, engine::Engine& engine, std::function<di::Context*()> mapScene) {
  driver.RegisterCommand("teamPanel", [mapScene](const nlohmann::json& command) -> std::optional<std::string> {
    di::Context* scene = mapScene();
    auto* manager = scene != nullptr ? scene->Container().TryResolve<teams::TeamPanelManager>() : nullptr;
    if (manager == nullptr) return "\"teamPanel\" needs the map";
    TeamTab pre = TeamTab::None, post = TeamTab::None;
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
      const std::int64_t now = core::Clock::Current().UnixSeconds();
      teams::TeamsTournamentLiveEventServerData schedule;
      schedule.size = 2500;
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
    }
    if (command.value("entered", false)) {
      prefs->TeamData->SetHasEnteredTeamsTournament(true);
      prefs->TeamData->SetStartCaching(true);
    }
    if (const auto standings = command.find("standings"); standings != command.end()) {
      auto reply = teams::FromWireText<teams::FetchTeamsTournamentDataResponseDTO>(standings->dump());
      if (!reply) return "\"standings\" is not a reply of \"fetch team tournament\"";
      data->TopTeamsRecord = std::move(reply->topTeams);
      data->TeamsAroundMyTeamRecords = std::move(reply->aroundMyOwnTeams);
      data->PlayersRecords = std::move(reply->players);
      data->TeamsTournamentSpecs = reply->teamsTournamentSpecs;
      using Medal = live_events::MedalBasedLeaderboardUserDataComparer;
      if (const auto* own = data->SelfTeamRecord()) data->SelfTeamScore = static_cast<int>(Medal::Amount(own->MedalAmount));
      if (const auto* own = data->SelfPlayerRecord()) data->SelfPlayerScore = static_cast<int>(Medal::Amount(own->MedalAmount));
      manager->IsLeaderboardDataFetched = true;
      manager->OnLeaderboardDataFetched.Invoke();
    }
    return std::nullopt;
  });
  driver.AddStateSection("team", [&engine, mapScene]() -> nlohmann::json {
    di::Context* scene = mapScene();
    if (scene == nullptr) return nullptr;
    auto* manager = scene->Container().TryResolve<teams::TeamPanelManager>();
    auto* general = scene->Container().TryResolve<teams::TeamGeneralData>();
    if (manager == nullptr || general == nullptr) return nullptr;
    nlohmann::json team = {{"inTeam", general->IsInTeam()}, {"id", nullptr}, {"name", nullptr}, {"members", nullptr}};
    if (const auto& current = general->CurrentTeam(); current && general->IsInTeam()) {
      team["id"] = current->id;
      team["name"] = current->name;
      team["members"] = current->edgeCount;
    }
    teams::TeamPanelController* panel = manager->OpenPanel();
    const char* page = panel != nullptr ? ShownPage(*panel) : nullptr;
    team["shownTab"] = page != nullptr ? nlohmann::json(page) : nlohmann::json(nullptr);
    nlohmann::json popups = nlohmann::json::array();
    if (panel != nullptr) popups.push_back("TeamPanel");
    AddOpen<teams::TeamSearchPopUpController>(engine, "TeamSearch", popups);
    AddOpen<teams::TeamDetailsPopUpController>(engine, "TeamDetails", popups);
    AddOpen<teams::TeamAboutPopUpController>(engine, "TeamAbout", popups);
    AddOpen<teams::TeamsTournamentMainPopupController>(engine, "TeamsTournamentMain", popups);
    AddOpen<teams::EditTeamPopUpController>(engine, "TeamEdit", popups);
    AddOpen<teams::AvatarsSelectionPopupController>(engine, "AvatarsSelection", popups);
    AddOpen<teams::TeamPreJoinPopupController>(engine, "TeamPreJoin", popups);
    AddOpen<teams::TeamInfoPopUpController>(engine, "TeamInfo", popups);
    team["openPopups"] = std::move(popups);
    return team;
  });
}

}  // namespace tilvane::driver
