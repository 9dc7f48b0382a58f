/*
 * Stages a run of either mission league and answers the state section that covers the event
 * popups. Staging fills the league's stored data, its mission states and the fetched leaderboard
 * rows, and calls StagePhase at the end, so listeners told of the new phase find the data in
 * place. The two generations have separate managers, configurations and data, so each has its own
 * branch, though both build rows and mission states with the same helpers. The section goes
 * through the popups in a fixed order and answers with the first that is open.
 */
#include "driver/MissionLeagueDriver.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "driver/EventViewParts.h"
#include "driver/LiveEventStaging.h"
#include "driver/MedalRaceDriver.h"
#include "driver/PrizeInBoxDriver.h"
#include "driver/RaceDriver.h"
#include "driver/ScriptDriver.h"
#include "live_events/screens/MissionLeagueLeaderboardTabController.h"
#include "live_events/screens/MissionLeaguePopupController.h"
#include "live_events/screens/MissionLeagueScreenData.h"
#include "live_events/screens/NewSquidGameHintPopupController.h"
#include "live_events/screens/NewSquidGameMissionsTab.h"
#include "live_events/screens/SquidGameMissionsTab.h"
#include "app/config/NewSquidGameConfig.h"
#include "app/config/SquidGameConfig.h"
#include "live_events/NewSquidGameManager.h"
#include "live_events/NewSquidGameTournamentManager.h"
#include "live_events/SquidGameManager.h"
#include "live_events/SquidGameTournamentManager.h"
#include "live_events/framework/TournamentsData.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "storage/NewSquidGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "storage/SquidGameData.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "storage/SquidGameMissionState.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::driver {

namespace {

using Json = nlohmann::json;

std::string TextOf(const gui::Text* text) { return text ? std::string(text->GetText()) : std::string{}; }

template <class Card>
Json Cards(const std::vector<Card*>& cards) {
  // An explicit array, so that a tab without cards answers [] where a default Json would answer
  // null.
  Json list = Json::array();
  for (const Card* card : cards) {
    // Cards not yet bound to a mission and its state are passed over, since both are read below;
    // so are cards being destroyed, which can still be in the list.
    if (!card || !card->Mission() || !card->State() || card->gameObject().IsDestroying()) continue;
    list.push_back({{"missionId", card->Mission()->missionId},
                    {"type", static_cast<int>(card->Mission()->type)},
                    {"value", card->State()->value},
                    {"submitted", card->State()->submitted},
                    {"shown", card->gameObject().ActiveInHierarchy()}});
  }
  return list;
}

Json Slider(const gui::Slider* slider) { return slider ? Json(slider->Value()) : Json(nullptr); }

Json PopupState(live_events::MissionLeaguePopupController& popup) {
  const bool second = popup.Data() && popup.Data()->Generation() == live_events::MissionLeagueGeneration::Second;
  // These keys are in each answer, empty when the matching tab is missing, while score, dailyBar,
  // leagues and leagueSlider are added just when their controller is found.
  Json state = {{"generation", second ? 2 : 1},
                {"tab", popup.IsLeaderboardTabShown() ? "leaderboard" : "game"},
                {"cards", Json::array()},
                {"topRows", Json::array()},
                {"aroundOwnerRows", Json::array()}};
  if (popup.gameTab) {
    if (auto* tab = popup.gameTab->GetComponent<live_events::SquidGamePopupMainTabController>()) {
      state["cards"] = Cards(tab->Cards());
      state["score"] = TextOf(tab->scoreText);
    }
    // The second league's tab is a separate component on the same object; when it is there, its
    // cards and score replace those set above.
    if (auto* tab = popup.gameTab->GetComponent<live_events::NewSquidGamePopupMainTabController>()) {
      state["cards"] = Cards(tab->Cards());
      state["score"] = TextOf(tab->scoreText);
      state["dailyBar"] = {{"value", Slider(tab->dailySlider)}, {"text", TextOf(tab->dailyMiddleText)}};
      Json statics = Json::array();
      for (const auto* card : tab->StaticCards()) {
        if (!card || !card->Mission() || card->gameObject().IsDestroying()) continue;
        statics.push_back({{"type", static_cast<int>(card->Mission()->type)},
                           {"play", card->levelPlayObject && card->levelPlayObject->ActiveSelf()},
                           {"shop", card->purchaseObject && card->purchaseObject->ActiveSelf()}});
      }
      state["staticCards"] = statics;
      Json leagues = Json::array();
      for (const auto* icon : popup.gameTab->GetComponentsInChildren<live_events::NewSquidGameLeagueIconController>(true))
        leagues.push_back({{"league", static_cast<int>(icon->league)}, {"locked", icon->IsLocked()}});
      state["leagues"] = leagues;
      if (auto* league = popup.gameTab->GetComponentInChildren<live_events::NewSquidGameLeagueSliderController>())
        state["leagueSlider"] = {{"value", Slider(league->slider)},
                                 {"shown", league->slider && league->slider->gameObject().ActiveSelf()},
                                 {"left", TextOf(league->leftText)},
                                 {"right", TextOf(league->rightText)}};
    }
  }
  if (popup.leaderboardTab)
    if (auto* board = popup.leaderboardTab->GetComponent<live_events::MissionLeagueLeaderboardTabController>()) {
      state["topRows"] = LeaderboardRows(board->TopRecords());
      state["aroundOwnerRows"] = LeaderboardRows(board->AroundOwnerRecords());
    }
  return state;
}

// The first `count` catalogue missions of a league as its current missions, each with some progress.
std::vector<storage::SquidGameMissionState> StagedStates(const std::vector<app::SquidGameMission>& missions,
                                                        std::size_t count) {
  std::vector<storage::SquidGameMissionState> states;
  for (std::size_t i = 0; i < missions.size() && i < count; ++i) {
    storage::SquidGameMissionState state;
    state.type = missions[i].type;
    state.beadColor = missions[i].beadColor;
    state.explosionType = missions[i].explosionType;
    state.powerUpType = missions[i].powerUpType;
    state.targetNumber = missions[i].targetNumber;
    state.missionId = missions[i].missionId;
    // Progress runs 0, 1, 2, 0, 1, 2 along the list, and value and submitted get the same number,
    // so a staged mission has no gap between them.
    state.value = state.submitted = static_cast<int>(i) % 3;
    states.push_back(state);
  }
  return states;
}

// Scores fall by 20 a rank, from 480 at rank 1 to 420 at rank 4, which is the player's; a list
// shorter than 4 has no own row.
std::vector<live_events::LeaderboardUserData> StagedRows(int count) {
  std::vector<live_events::LeaderboardUserData> rows;
  for (int i = 1; i <= count; ++i) {
    live_events::LeaderboardUserData row;
    row.Ranking = i;
    row.Id = i == 4 ? "me" : "peer" + std::to_string(i);
    row.IsOwnerRecord = i == 4;
    row.MedalAmount = std::to_string(500 - i * 20);
    row.Metadata = nlohmann::json{{"nickname", "Player " + std::to_string(i)}, {"avatarUrl", std::to_string(i % 8)}}.dump();
    rows.push_back(std::move(row));
  }
  return rows;
}

// Generation 1 takes the first branch and returns from it; another number, like a command without
// one, stages the second league. Errors come back as text, and a result without a value means the
// run is staged.
std::optional<std::string> StageLeague(di::DiContainer& c, const Json& command) {
  const int generation = command.value("generation", 2);
  const std::string phase = command.value("phase", std::string("active"));
  const int rows = std::clamp(command.value("rows", 8), 0, 50);
  // The league's tutorials count as done unless the script asks to see them.
  const bool tutorial = command.value("tutorial", false);
  if (!IsStagedPhase(phase))
    return "\"phase\" is idle, preActive, active or postActive";
  auto* prefs = c.TryResolve<storage::PlayerPrefsManager>();
  auto* tournaments = c.TryResolve<live_events::TournamentsData>();
  if (!prefs || !tournaments) return "the game has no player data yet";
  // A name the player already has is kept. This comes before the league's bindings are checked, so
  // a name set here stays even if that check fails.
  if (prefs->SettingsData && prefs->SettingsData->PlayerName().empty()) prefs->SettingsData->SetPlayerName("Player");
  if (generation == 1) {
    auto* manager = c.TryResolve<live_events::SquidGameManager>();
    auto* config = c.TryResolve<app::SquidGameConfig>();
    auto* tournament = c.TryResolve<live_events::SquidGameTournamentManager>();
    if (!manager || !config || !tournament || !prefs->SquidGameData) return "the first mission league is not bound";
    auto& data = *prefs->SquidGameData;
    data.SetTitle("Mission league");
    data.SetIsActivationPopupShown(true);
    data.SetIsTutorialDone(!tutorial);
    data.SetWeekNumber(1);
    data.SetTotalWeeks(4);
    // True for the active phase alone, so the data agrees with the phase set at the end of the
    // branch.
    data.LiveEventClientData().isActive = phase == "active";
    std::vector<int> missions;
    // Stores the catalogue indices 0 to 5, or fewer in a short catalogue. StagedStates below takes
    // the same first six entries, so position k in both lists stands for the same mission;
    // changing one limit without the other would break that.
    for (std::size_t i = 0; i < config->missions.size() && i < 6; ++i) missions.push_back(static_cast<int>(i));
    data.SetMissions(missions);
    data.SetMissionsState(StagedStates(config->missions, 6));
    tournaments->SquidGame.TopPlayerRecords = StagedRows(rows);
    tournaments->SquidGame.RecordsAroundOwner = std::vector<live_events::LeaderboardUserData>{};
    // Set before StagePhase, so that the listeners it tells find the rows marked as fetched.
    tournament->IsLeaderboardDataFetched = true;
    StagePhase(*manager, phase);
    return std::nullopt;
  }
  auto* manager = c.TryResolve<live_events::NewSquidGameManager>();
  auto* config = c.TryResolve<app::NewSquidGameConfig>();
  auto* tournament = c.TryResolve<live_events::NewSquidGameTournamentManager>();
  if (!manager || !config || !tournament || !prefs->NewSquidGameData) return "the second mission league is not bound";
  auto& data = *prefs->NewSquidGameData;
  data.SetTitle("Mission league");
  data.SetIsActivationPopupShown(true);
  data.SetIsTutorialDone(!tutorial);
  data.SetIsIconTutorialDone(!tutorial);
  data.LiveEventClientData().isActive = phase == "active";
  // Without a mission set in the configuration the day's missions stay as they were.
  if (!config->missionSets.empty()) {
    // Index 0 names the set that front() reads below, so the index and the states describe the
    // same day.
    data.SetDailyMissionSetsIndices({0});
    std::vector<app::SquidGameMission> day;
    // Indices outside the catalogue are skipped: with 10 missions, a set of 2, 7 and 12 gives a
    // day of missions 2 and 7.
    for (int index : config->missionSets.front().missionSet)
      if (index >= 0 && static_cast<std::size_t>(index) < config->missions.size())
        day.push_back(config->missions[static_cast<std::size_t>(index)]);
    data.SetDailyMissionsStates({storage::DailyMissionsState{StagedStates(day, day.size())}});
  }
  // The catalogue's static infinite missions (every won level, the shop) on their own cards.
  std::vector<int> statics;
  // Filled in step with statics, so entry k of the indices, the missions and the states belongs
  // together. With static missions at 3 and 9, statics holds 3 and 9 and their states start at
  // progress 0 and 1.
  std::vector<app::SquidGameMission> staticMissions;
  for (std::size_t i = 0; i < config->missions.size(); ++i)
    if (config->missions[i].isStaticInfiniteMission) {
      statics.push_back(static_cast<int>(i));
      staticMissions.push_back(config->missions[i]);
    }
  data.SetStaticInfiniteMissions(statics);
  data.SetStaticInfiniteMissionStates(StagedStates(staticMissions, staticMissions.size()));
  tournaments->NewSquidGame.TopPlayerRecords = StagedRows(rows);
  tournaments->NewSquidGame.RecordsAroundOwner = std::vector<live_events::LeaderboardUserData>{};
  tournament->IsLeaderboardDataFetched = true;
  StagePhase(*manager, phase);
  return std::nullopt;
}

}  // namespace

void AddMissionLeagueState(ScriptDriver& driver, std::function<di::DiContainer*()> root) {
  driver.RegisterCommand("missionLeague", [root](const Json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    if (container == nullptr) return "the game has not started";
    return StageLeague(*container, command);
  });
  driver.AddStateSection("eventViews", []() -> Json {
    if (!engine::Engine::HasCurrent()) return nullptr;
    for (auto* popup : engine::Engine::Current().FindObjectsOfType<live_events::MissionLeaguePopupController>()) {
      ui::PopupUIController* ui = popup->GetPopupUIController();
      // A closing popup can still be found in the scene, so it is passed over and another one that
      // is open can be reported.
      if (popup->gameObject().IsDestroying() || (ui && ui->IsClosing())) continue;
      return PopupState(*popup);
    }
    if (auto* hint = OpenEventPopup<live_events::NewSquidGameHintPopupController>())
      return {{"generation", 2}, {"popup", "hint"}, {"description", TextOf(hint->descriptionText)}, {"cards", Cards(hint->Cards())}};
    // Null means that this event has no popup open and passes the question on. The last call needs
    // no test, as its null is then the section's own answer.
    if (Json medalRace = MedalRaceViewState(); !medalRace.is_null()) return medalRace;
    if (Json small = SmallEventViewState(); !small.is_null()) return small;
    return RaceViewState();
  });
}

}  // namespace tilvane::driver
