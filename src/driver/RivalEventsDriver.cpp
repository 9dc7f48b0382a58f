/*
 * Adds one section to the driver's state answer that tells how the events against rivals stand.
 * The section is worked out anew for each answer: it asks `root` for the container, resolves the
 * managers and reads their records. An event whose manager or record is absent is given as null,
 * so its key is there all the same and scripts can rely on it.
 */
#include "driver/RivalEventsDriver.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "driver/ScriptDriver.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "platform/di/DiContainer.h"
#include "storage/InstantShowDownData.h"
#include "storage/KnightRaceData.h"
#include "storage/LavaQuestData.h"

namespace tilvane::driver {

namespace {

// The first phase that holds wins, in the order active, preActive, postActive; "idle" means that
// none of them does.
const char* Phase(const live_events::BaseLiveEventManager& event) {
  return event.IsEventActive()       ? "active"
         : event.IsEventPreActive()  ? "preActive"
         : event.IsEventPostActive() ? "postActive"
                                     : "idle";
}

// Read from the saved record as it stands: the state answer never settles a race.
nlohmann::json RaceState(live_events::RaceEventManager* race) {
  // One null covers both cases, a race that is not bound and one without a record, so everything
  // below may use `race` and `data` freely.
  storage::KnightRaceData* data = race ? race->Data() : nullptr;
  if (data == nullptr) return nullptr;
  nlohmann::json bots = nlohmann::json::array();
  // Rivals' scores are fractional and are rounded down: a rival at 3.9 is given as 3, since the
  // fourth point is not complete.
  for (const storage::BotData& bot : data->BotData()) bots.push_back(static_cast<int>(std::floor(bot.score)));
  return {{"phase", Phase(*race)},
          {"status", static_cast<int>(data->ContestStatus())},
          {"score", data->UserScore()},
          {"cachedWins", data->UserCachedScore()},
          {"rank", data->UserStaticRank()},
          {"lost", data->HasUserLost()},
          {"bots", std::move(bots)}};
}

}  // namespace

void AddRivalEventsState(ScriptDriver& driver, std::function<di::DiContainer*()> root) {
  driver.AddStateSection("rivalEvents", [root]() -> nlohmann::json {
    di::DiContainer* container = root();
    if (container == nullptr) return nullptr;
    // The last two start as null and are replaced below only if their record exists.
    nlohmann::json state = {{"knightRace", RaceState(container->TryResolve<live_events::KnightRaceManager>())},
                            {"spaceRace", RaceState(container->TryResolve<live_events::SpaceRaceManager>())},
                            {"lavaQuest", nullptr},
                            {"instantShowDown", nullptr}};
    auto* lava = container->TryResolve<live_events::LavaQuestManager>();
    // The lava quest gives its event state as a number under "state", where the races and the duel
    // give a phase by name.
    if (storage::LavaQuestData* data = lava ? lava->Data() : nullptr) {
      state["lavaQuest"] = {{"state", static_cast<int>(lava->GetEventState())},
                            {"quest", static_cast<int>(data->LavaQuestState())},
                            {"level", data->Level()},
                            {"players", data->CurrentPlayersCount()},
                            {"lost", data->HasLost()}};
    }
    auto* duel = container->TryResolve<live_events::InstantShowDownManager>();
    if (storage::InstantShowDownData* data = duel ? duel->Data() : nullptr) {
      state["instantShowDown"] = {{"phase", Phase(*duel)},
                                  {"mode", static_cast<int>(data->InstantShowDownGameState())},
                                  {"playerScore", data->PlayerScore()},
                                  {"opponentScore", data->OpponentScore()},
                                  {"remainingSeconds", duel->MatchRemainingTime.Value().count()}};
    }
    return state;
  });
}

}  // namespace tilvane::driver
