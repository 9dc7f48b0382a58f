/*
 * Turns a swap command into a drag of six pointer events: one press, four moves and one release.
 * Both cells are read, looked up in the current region and checked to be neighbours before the
 * first event is queued, so a refused command leaves no half-finished drag. An empty result means
 * that the drag was queued, not that the board accepted the swap.
 */
#include "driver/BoardSwap.h"

#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "board/model/core/SlotContainer.h"
#include "board/model/entities/Slot.h"
#include "driver/ScriptDriver.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"

namespace tilvane::driver {
namespace {

using Json = nlohmann::json;

// The cell a field names, as [x, y] in board coordinates.
std::optional<std::string> ReadCell(const Json& command, const char* field, board::Int2& cell) {
  const std::string problem = std::string("\"swap\" needs \"") + field + "\" as [x, y], two whole numbers";
  const auto found = command.find(field);
  if (found == command.end() || !found->is_array() || found->size() != 2) return problem;
  std::int64_t xy[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    // ReadWhole looks a number up by field name, so each array element is wrapped in a small
    // command of its own. Its own message is dropped in favour of the one that names the pair, and
    // its limits make the narrowing casts below lossless.
    const Json wrapped{{"cmd", "swap"}, {"n", (*found)[static_cast<std::size_t>(i)]}};
    if (ScriptDriver::ReadWhole(wrapped, "n", std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max(), xy[i]))
      return problem;
  }
  cell = {static_cast<std::int32_t>(xy[0]), static_cast<std::int32_t>(xy[1])};
  return std::nullopt;
}

// Gives null for a cell that does not exist and also for one that lies in another region.
const board::Slot* RegionSlot(const board::SlotContainer& slots, board::Int2 cell) {
  for (const board::Slot* slot : slots.GetCurrentRegionSlots())
    if (slot->Coord == cell) return slot;
  return nullptr;
}

std::string Text(board::Int2 cell) { return "[" + std::to_string(cell.x) + "," + std::to_string(cell.y) + "]"; }

}  // namespace

std::optional<std::string> QueueSwap(const Json& command, const board::SlotContainer& slots,
                                     const engine::Camera& camera, engine::InputSystem& input) {
  board::Int2 from, to;
  if (auto error = ReadCell(command, "from", from)) return error;
  if (auto error = ReadCell(command, "to", to)) return error;
  const board::Slot* first = RegionSlot(slots, from);
  if (!first) return "\"swap\": no cell " + Text(from) + " in the board's current region";
  const board::Slot* second = RegionSlot(slots, to);
  if (!second) return "\"swap\": no cell " + Text(to) + " in the board's current region";
  // The steps along both axes must add up to 1: [2,3] to [2,4] passes, the diagonal [3,4] gives 2
  // and the same cell gives 0. Widening to 64 bits first keeps the subtraction from overflowing
  // for coordinates far apart.
  if (std::abs(std::int64_t{from.x} - to.x) + std::abs(std::int64_t{from.y} - to.y) != 1)
    return "\"swap\": " + Text(from) + " and " + Text(to) + " are not side by side";

  // The engine's screen points count from the bottom left, as the camera gives them.
  const engine::Vector3 a = camera.WorldToScreenPoint({first->Position.x, first->Position.y, 0.0f});
  const engine::Vector3 b = camera.WorldToScreenPoint({second->Position.x, second->Position.y, 0.0f});
  constexpr int kSteps = 4;
  input.QueuePointer(engine::PointerPhase::Down, {a.x, a.y});
  for (int i = 1; i <= kSteps; ++i) {
    // Runs through 0.25, 0.5, 0.75 and 1, so the last move reaches the second cell before the
    // release. The press already covers 0. Without the cast the whole-number division would give 0
    // until the last step.
    const float t = static_cast<float>(i) / kSteps;
    input.QueuePointer(engine::PointerPhase::Move, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
  }
  input.QueuePointer(engine::PointerPhase::Up, {b.x, b.y});
  return std::nullopt;
}

}  // namespace tilvane::driver
