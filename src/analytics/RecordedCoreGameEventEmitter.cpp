/*
 * Records the start and the exit of a level, reading what it needs from the level model during the
 * call. Difficulty and context go out as their enumeration numbers, so renumbering either
 * enumeration changes what is recorded.
 */
#include "analytics/RecordedCoreGameEventEmitter.h"

#include <cstdint>
#include <string>

#include "board/model/data/LevelModel.h"

namespace tilvane::analytics {

void RecordedCoreGameEventEmitter::Start(const board::LevelModel& level, app::CoreLevelContext context) {
  Send("level_start", {{"level", std::int64_t{level.levelNumber}},
                       {"moves", std::int64_t{level.moves}},
                       {"difficulty", static_cast<std::int64_t>(level.difficulty)},
                       {"context", static_cast<std::int64_t>(context)}});
}

void RecordedCoreGameEventEmitter::Exit(const board::LevelModel& level, int remainingMoves,
                                        app::CoreLevelContext context) {
  // The moves left come from the caller and not from the model, whose moves value is what Start
  // reports.
  Send("level_exit", {{"level", std::int64_t{level.levelNumber}},
                      {"remainingMoves", std::int64_t{remainingMoves}},
                      {"context", static_cast<std::int64_t>(context)}});
}

}  // namespace tilvane::analytics
