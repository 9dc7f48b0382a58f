/*
 * Stages a medal race from a script and reports which of its popups is open. Staging writes to
 * three places that must agree: the manager's schedule, the player's stored race data and the
 * fetched leaderboard in TournamentsData. It checks the command and the bindings before the first
 * write, then sets the phase, fills the data and notifies listeners at the end. The view state
 * reads the popups and their widgets, not the staged data, so a script sees what the screen shows.
 */
#include "driver/MedalRaceDriver.h"

#include <algorithm>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "driver/EventViewParts.h"
#include "driver/LiveEventStaging.h"
#include "driver/ScriptDriver.h"
#include "live_events/framework/TournamentsData.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/screens/LeaderboardRecordController.h"
#include "live_events/screens/MedalRaceMainPopupController.h"
#include "live_events/screens/MedalRacePopups.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "storage/MedalRaceData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::driver {
namespace {

using Json = nlohmann::json;

std::string TextOf(const gui::Text* text) { return ShownText(text); }
bool Shown(const gui::Button* button) { return button && button->gameObject().ActiveInHierarchy(); }

// A missing bar gives null, which a script can tell from a bar at 0; a missing button gives false,
// the same as a hidden one.
Json MainState(live_events::MedalRaceMainPopupController& popup) {
  return {{"popup", "main"},
          {"title", TextOf(popup.titleText)},
          {"counter", TextOf(popup.firstTryMedalCounterText)},
          {"bar", popup.progressBar ? Json(popup.progressBar->Value()) : Json(nullptr)},
          {"play", Shown(popup.playButton)},
          {"restart", Shown(popup.restartButton)},
          {"claim", Shown(popup.claimButton)},
          {"aroundShown", popup.aroundPlayerSection && popup.aroundPlayerSection->ActiveInHierarchy()},
          {"topRows", LeaderboardRows(popup.TopRecords())},
          {"aroundOwnerRows", LeaderboardRows(popup.AroundRecords())},
          {"openingBoxes", popup.OpeningSteps()},
          {"collect", Shown(popup.collectButton)}};
}

// Scores fall by 12 a rank and stop at 0: rank 1 has 288, rank 4 has 252, rank 25 and those after
// it 0. The player is rank 4, so a count below 4 gives a list without the player.
std::vector<live_events::LeaderboardUserData> StagedLines(int count) {
  std::vector<live_events::LeaderboardUserData> lines;
  for (int i = 1; i <= count; ++i) {
    live_events::LeaderboardUserData line;
    line.Ranking = i;
    line.Id = i == 4 ? "me" : "peer" + std::to_string(i);
    line.IsOwnerRecord = i == 4;
    line.MedalAmount = std::to_string(std::max(0, 300 - i * 12));
    line.Metadata = Json{{"nickname", "Racer " + std::to_string(i)}, {"avatarUrl", std::to_string(i % 8)}}.dump();
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<std::string> StageRace(di::DiContainer& c, const Json& command) {
  const std::string phase = command.value("phase", std::string("active"));
  if (!IsStagedPhase(phase)) return "\"phase\" is idle, preActive, active or postActive";
  const int rows = std::clamp(command.value("rows", 8), 0, 50);
  const int medals = std::clamp(command.value("medals", 0), 0, 1000);
  const int level = std::clamp(command.value("level", 6), 1, 1000);
  auto* manager = c.TryResolve<live_events::MedalRaceManager>();
  auto* prefs = c.TryResolve<storage::PlayerPrefsManager>();
  auto* tournaments = c.TryResolve<live_events::TournamentsData>();
  // Nothing has been written up to here, so a refused command leaves the earlier race as it was.
  if (!manager || !prefs || !prefs->MedalRaceData || !tournaments) return "the medal race is not bound";
  storage::MedalRaceData& data = *prefs->MedalRaceData;
  StagePhase(*manager, phase);
  data.SetTitle("Spring race");
  data.SetLotteryDate("June 1");
  data.SetFirstPrize({"first", "Bicycle", {}});
  data.SetSecondPrize({"second", "Headphones", {}});
  data.SetThirdPrize({"third", "Gift card", {}});
  data.SetLotteryPrize({"lottery", "Draw", {}});
  data.SetDurationDays(7);
  data.SetCurrentLevelNumber(level);
  data.SetTournamentId(phase == "idle" ? "" : "MR_staged");
  data.SetPaidCompetitionCoin(phase != "idle");
  // The seen count takes the old total before the medals are added. With 5 medals stored and
  // "medals" 3 this gives 5 seen and 8 in total, so the bar has 3 to catch up; in the other order
  // the two would be equal.
  data.SetFirstTryMedalsSeenInProgressBar(data.FirstTryMedals());
  data.SetFirstTryMedals(data.FirstTryMedals() + medals);
  std::vector<live_events::LeaderboardUserData> lines = StagedLines(rows);
  tournaments->MedalRaceLeaderboardTopPlayerRecords = lines;
  tournaments->MedalRaceLeaderboardRecordsAroundOwner = std::vector<live_events::LeaderboardUserData>{};
  tournaments->MedalRaceLeaderboardUserRecord.reset();
  for (const auto& line : lines)
    if (line.IsOwnerRecord) {
      tournaments->MedalRaceLeaderboardUserRecord = line;
      tournaments->SelfMedalRaceTickets = std::stoi(line.MedalAmount);
    }
  manager->IsLeaderboardDataFetched = true;
  // StagePhase announced the phase before the title, prizes and lines were filled in; this second
  // call lets listeners read the finished data.
  manager->InvokeOnActivationStateChange();
  return std::nullopt;
}

}  // namespace

Json MedalRaceViewState() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  // The main popup is asked for first, so it is the one reported when another race popup is open
  // as well.
  if (auto* main = OpenEventPopup<live_events::MedalRaceMainPopupController>()) return MainState(*main);
  if (OpenEventPopup<live_events::MedalRaceActivationPopupController>()) return {{"popup", "activation"}};
  if (OpenEventPopup<live_events::MedalRacePreActivationPopupController>()) return {{"popup", "preActivation"}};
  if (OpenEventPopup<live_events::MedalRaceStartPopupController>()) return {{"popup", "start"}};
  if (OpenEventPopup<live_events::MedalRaceInfoPopupController>()) return {{"popup", "info"}};
  if (OpenEventPopup<live_events::MedalRaceRestartPopupController>()) return {{"popup", "restart"}};
  return nullptr;
}

void AddMedalRaceCommands(ScriptDriver& driver, std::function<di::DiContainer*()> root) {
  driver.RegisterCommand("medalRace", [root](const Json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    if (container == nullptr) return "the game has not started";
    return StageRace(*container, command);
  });
}

}  // namespace tilvane::driver
