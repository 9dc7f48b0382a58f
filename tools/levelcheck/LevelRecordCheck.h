// Level records that name a cell for a piece the cell does not hold: vacuum cleaner routes, wool paths and the
// telephones that ring first. Play ignores such a record, so a level that ships one silently loses its
// mechanic; the checker lists them for the level's author, each with its field.
#pragma once
#include <string>
#include <vector>

namespace tilvane::board {
class LevelModel;
}

namespace tilvane::levelcheck {

struct Finding {
  std::string field;
  std::string problem;
};

std::vector<Finding> CheckPieceRecords(const board::LevelModel& level);

}  // namespace tilvane::levelcheck
