#include "driver/TeamDriver.h"

#include <nlohmann/json.hpp>

#include <string>
#include <typeinfo>
#include <utility>

#include "driver/ScriptDriver.h"
#include "platform/di/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "teams/screens/EditTeamPopUpController.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/screens/TeamAboutPopUpController.h"
#include "teams/screens/TeamDetailsPopUpController.h"
#include "teams/screens/TeamPanelController.h"
#include "teams/screens/TeamPanelManager.h"
#include "teams/screens/TeamPanelScope.h"
#include "teams/screens/TeamSearchPopUpController.h"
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
    AddOpen<teams::EditTeamPopUpController>(engine, "TeamEdit", popups);
    team["openPopups"] = std::move(popups);
    return team;
  });
}

}  // namespace tilvane::driver
