/*
 * Puts live events into a chosen state on a script's command, and describes an open event popup as
 * JSON. The commands ask `root` for the container each time they run, so they can be registered
 * before the game has started. They then write into the record that the event's manager holds, and
 * answer with nothing on success or with a message for the script. SmallEventViewState goes the
 * other way: it reads the popup that is open, not those records.
 */
#include "driver/PrizeInBoxDriver.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "driver/EventViewParts.h"
#include "driver/LiveEventStaging.h"
#include "driver/ScriptDriver.h"
#include "live_events/LiveEventPopupsManager.h"
#include "live_events/PrizeInBoxManager.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/screens/DualProgressionViewController.h"
#include "live_events/screens/InstantShowDownPopupController.h"
#include "live_events/screens/InstantShowDownWinnerController.h"
#include "live_events/screens/LavaQuestPopupController.h"
#include "live_events/screens/PrizeInBoxPopupController.h"
#include "live_events/screens/PrizeInBoxViews.h"
#include "platform/core/Clock.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Slider.h"
#include "storage/InstantShowDownData.h"
#include "storage/KnightRaceData.h"
#include "storage/LavaQuestData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::driver {
namespace {

using Json = nlohmann::json;

// Null counts as not shown, so a popup with an unset field still gives an answer. The test covers
// the whole hierarchy: a button that is on under a panel that is off gives false.
bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
bool Shown(const engine::Component* view) { return view && view->gameObject().ActiveInHierarchy(); }

Json PrizeInBoxState(const live_events::PrizeInBoxPopupController& popup) {
  Json boxes = Json::array();
  // "open" tells whether the box's button shows in the hierarchy, while "disabled" is a flag of
  // the box itself, so the two can change apart from each other.
  for (const live_events::PrizeInBoxRewardBoxController* box : popup.boxes)
    boxes.push_back({{"open", Shown(box->_boxButton)}, {"disabled", box->disabled}});
  // The resource type goes out as its enum number, so scripts that compare it depend on the values
  // of that enum.
  Json collected = Json::array();
  for (const app::ShopItem& item : popup.Collected())
    collected.push_back({{"type", static_cast<int>(item.ResourceType)}, {"count", item.Count}});
  return {{"popup", "prizeInBox"},
          {"stage", popup.CurrentStage()},
          {"level", popup.CurrentLevel()},
          {"globalLevel", popup.GlobalLevel()},
          {"started", popup.IsStarted()},
          {"jester", popup.IsJester()},
          {"won", popup.IsWon()},
          {"boxes", boxes},
          {"collected", collected},
          {"play", Shown(popup.playButton)},
          {"claim", Shown(popup.claimButton)},
          {"continue", Shown(popup.continueButton)},
          {"leaving", Shown(popup.leavingPopup)}};
}

Json ShowDownState(const live_events::InstantShowDownPopupController& popup) {
  // The first active part in this order names the view: with both the win part and the result part
  // active, the answer is "win". "none" means that none of the five is active.
  const char* view = Shown(popup.winState)       ? "win"
                     : Shown(popup.loseState)    ? "lose"
                     : Shown(popup.inGameMode)   ? "duel"
                     : Shown(popup.resultMode)   ? "result"
                     : Shown(popup.outOfGameMode) ? "start"
                                                 : "none";
  // Both the bar's controller and its slider may be null. "bar" is then null, which a script can
  // tell from a bar that stands at 0.
  const auto* bar = popup.dualProgressionViewController;
  return {{"popup", "instantShowDownMain"},
          {"view", view},
          {"opponent", ShownText(popup.opponentPlayer.displayNameText)},
          {"playerCrown", Shown(popup.playerCrown)},
          {"opponentCrown", Shown(popup.opponentCrown)},
          {"bar", bar && bar->slider ? Json(bar->slider->Value()) : Json(nullptr)},
          {"chestItems", popup.ChestItems().size()}};
}

// Rivals as a run of the race would have them: names and looks of other players, scores around the player's.
std::vector<storage::BotData> StagedBots(int userScore) {
  // With a player's score of 2 the rivals stand at 4, 3, 2 and 1 and were last seen at 2, 1, 0 and
  // 0, so the player has rivals ahead and behind. The lower limit matters for small scores: with 0
  // they stand at 2, 1, 0 and 0.
  const char* names[] = {"Nilou", "Kian", "Mina", "Omid"};
  std::vector<storage::BotData> bots;
  for (int i = 0; i < 4; ++i) {
    storage::BotData bot;
    // Ids run from 11 to 14 and avatars from "2" to "5", so no two rivals of a race share either.
    bot.botId = 11 + i;
    bot.displayName = names[i];
    bot.avatarUrl = std::to_string(i + 2);
    bot.score = static_cast<float>(std::max(0, userScore + 2 - i));
    bot.lastSeenScore = std::max(0, userScore - i);
    bots.push_back(bot);
  }
  return bots;
}

// All checks come before the first change, so a refused command leaves the race as it was. With no
// fields given it stages the knight race at score 2. A "race" that is not a string makes value()
// throw, which the script driver reports as a failed command.
std::optional<std::string> StageRace(di::DiContainer& container, const Json& command) {
  const std::string race = command.value("race", std::string("knight"));
  live_events::RaceEventManager* manager = nullptr;
  if (race == "knight") manager = container.TryResolve<live_events::KnightRaceManager>();
  if (race == "space") manager = container.TryResolve<live_events::SpaceRaceManager>();
  // Tested before the null check, since an unknown name also leaves `manager` null and would
  // otherwise be reported as a race that is not bound.
  if (race != "knight" && race != "space") return "\"race\" is knight or space";
  if (manager == nullptr || manager->Data() == nullptr) return "the race is not bound";
  const int score = command.value("score", 2);
  if (score < 0 || score > 99) return "\"score\" is 0 to 99";
  // The phase is staged first, so the values set below have the last word over anything that
  // staging writes to the record.
  StagePhase(*manager, "active");
  storage::KnightRaceData& data = *manager->Data();
  data.SetIsTutorialDone(true);
  data.SetBotData(StagedBots(score));
  data.SetUserScore(score);
  // Leaves one point between the score last seen and the present one, 2 against 3 for a score of
  // 3, and no gap at a score of 0.
  data.SetUserLastSeenScore(std::max(0, score - 1));
  data.SetContestStatus(storage::ContestStatus::InCompetition);
  return std::nullopt;
}

// Both scores default to 0 and have no upper limit here, unlike the race's score. As there,
// nothing is changed until the managers and the numbers have passed their checks.
std::optional<std::string> StageShowDown(di::DiContainer& container, const Json& command) {
  auto* manager = container.TryResolve<live_events::InstantShowDownManager>();
  if (manager == nullptr || manager->Data() == nullptr) return "the instant showdown is not bound";
  const int player = command.value("player", 0);
  const int opponent = command.value("opponent", 0);
  if (player < 0 || opponent < 0) return "\"player\" and \"opponent\" are scores of 0 or more";
  StagePhase(*manager, "active");
  storage::InstantShowDownData& data = *manager->Data();
  data.SetIsInstantShowDownTutorialDone(true);
  storage::BotData bot;
  bot.displayName = "Nilou";
  bot.avatarUrl = "4";
  data.SetInstantShowDownBotData(bot);
  data.SetHasOpponent(true);
  // The start is the present time of the game's own clock, so the match counts as just begun
  // whenever the command runs.
  data.SetMatchStartTime(live_events::ToBinaryDate(core::Clock::Current().UtcNow()));
  data.SetPlayerScore(player);
  data.SetOpponentScore(opponent);
  data.SetInstantShowDownGameState(storage::InstantShowDownGameMode::InCompetition);
  // Called last, when the rival, the scores and the game state are all in place, so that whatever
  // reacts to the change reads a finished record.
  manager->InvokeGameStateChange();
  return std::nullopt;
}

// A lava quest match at `level` with the quest's opponents, `fallen` of them dropped at this level, shown
// through the map's event popup.
std::optional<std::string> StageLavaQuest(di::DiContainer& container, const Json& command) {
  auto* manager = container.TryResolve<live_events::LavaQuestManager>();
  // The popups manager is needed as well, because this command ends by opening the popup. It sets
  // the quest's own state but does not stage the event's phase.
  auto* popups = container.TryResolve<live_events::LiveEventPopupsManager>();
  if (manager == nullptr || manager->Data() == nullptr || popups == nullptr) return "the lava quest is not bound";
  const int level = command.value("level", 1);
  const int fallen = command.value("fallen", 0);
  if (level < 0 || level > manager->Config().levelsCount) return "\"level\" is 0 to the quest's levels";
  const int opponents = manager->Config().botsCount;
  if (fallen < 0 || fallen > opponents) return "\"fallen\" is 0 to the quest's opponents";
  storage::LavaQuestData& data = *manager->Data();
  std::vector<live_events::LavaQuestBotData> bots;
  // The first `fallen` opponents are marked as lost at this level and the others carry level 0:
  // with level 2 and fallen 4, opponents 0 to 3 get level 2. The first number cycles through 10 to
  // 29, so it repeats after twenty opponents.
  for (int i = 0; i < opponents; ++i) bots.push_back({10 + i % 20, i % 9 == 0, i < fallen ? level : 0, i < fallen});
  data.SetIsTutorialDone(!command.value("tutorial", false));
  data.SetBots(bots);
  data.SetLevel(level);
  data.SetLastSeenLevel(std::max(0, level - 1));
  // The player is counted on top of the opponents: with 20 opponents and 4 fallen, 21 players were
  // last seen and 17 are left.
  data.SetLastSeenPlayersCount(opponents + 1);
  data.SetCurrentPlayersCount(opponents + 1 - fallen);
  data.SetLavaQuestState(storage::LavaQuestState::InCompetition);
  // The popup is registered and shown only after the record is complete, so that it opens on the
  // staged match and not on what was saved before.
  popups->RegisterPopup(*manager, {}, manager->GetPopupPriority());
  popups->ShowPopup(*manager);
  return std::nullopt;
}

}  // namespace

// Describes the first popup found in this order, and gives null when none of them is open or no
// engine exists. The engine must be checked first, because looking for a popup needs one. The lava
// quest's popup is covered here too.
Json SmallEventViewState() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  if (auto* popup = OpenEventPopup<live_events::PrizeInBoxPopupController>()) return PrizeInBoxState(*popup);
  if (auto* popup = OpenEventPopup<live_events::InstantShowDownPopupController>()) return ShowDownState(*popup);
  if (auto* popup = OpenEventPopup<live_events::LavaQuestPopupController>()) {
    int falling = 0;
    for (const auto& opponent : popup->Opponents()) falling += opponent.bot.hasLost;
    return {{"popup", "lavaQuest"},
            {"level", ShownText(popup->level)},
            {"players", ShownText(popup->players)},
            {"opponents", popup->Opponents().size()},
            {"falling", falling},
            {"animating", popup->IsAnimating()}};
  }
  return nullptr;
}

// Each handler keeps its own copy of `root`, so the caller's function object may go away, but what
// it refers to must outlive the driver. The container is looked up anew for each command and is
// not kept between them.
void AddPrizeInBoxCommands(ScriptDriver& driver, std::function<di::DiContainer*()> root) {
  // {"cmd":"prizeInBox","phase":"active","free":true}
  driver.RegisterCommand("prizeInBox", [root](const Json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    if (container == nullptr) return "the game has not started";
    const std::string phase = command.value("phase", std::string("active"));
    if (!IsStagedPhase(phase)) return "\"phase\" is idle, preActive, active or postActive";
    auto* manager = container->TryResolve<live_events::PrizeInBoxManager>();
    auto* prefs = container->TryResolve<storage::PlayerPrefsManager>();
    if (manager == nullptr || prefs == nullptr || prefs->MonetizationEventsData == nullptr) return "the prize in box is not bound";
    StagePhase(*manager, phase);
    prefs->MonetizationEventsData->SetHasFreePrizeInBox(command.value("free", true));
    // The game's one-time hints count as shown unless the script asks to see them.
    const bool shown = !command.value("tutorial", false);
    prefs->MonetizationEventsData->SetIsPrizeInBoxTutorialShown(shown);
    prefs->MonetizationEventsData->SetHasJesterTutorialShown(shown);
    prefs->MonetizationEventsData->SetIsPrizeInBoxNewStageTutorialShown(shown);
    return std::nullopt;
  });
  // {"cmd":"lavaQuest","level":2,"fallen":4}: a lava quest match, its popup opened; its tutorial counts as
  // done unless "tutorial" is true.
  driver.RegisterCommand("lavaQuest", [root](const Json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    if (container == nullptr) return "the game has not started";
    return StageLavaQuest(*container, command);
  });
  // {"cmd":"race","race":"space","score":3}: a race under way with four rivals.
  driver.RegisterCommand("race", [root](const Json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    if (container == nullptr) return "the game has not started";
    return StageRace(*container, command);
  });
  // {"cmd":"instantShowDown","player":6,"opponent":4}: a duel under way against a rival.
  driver.RegisterCommand("instantShowDown", [root](const Json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    if (container == nullptr) return "the game has not started";
    return StageShowDown(*container, command);
  });
}

}  // namespace tilvane::driver
