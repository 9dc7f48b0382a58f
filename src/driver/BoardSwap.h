// The scripted swap: {"cmd":"swap","from":[x,y],"to":[x,y]} drags the bead at one cell onto its neighbour
// through the engine's pointer input, as a finger does (press on the first cell's centre, slide to the
// second's, release), so the board takes it or refuses it by its own rules.
//
// Errors (nothing is queued): a field that is not a pair of whole numbers, a cell outside the board's current
// region, or two cells that are not side by side.
#pragma once
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tilvane::board {
class SlotContainer;
}
namespace tilvane::engine {
class Camera;
class InputSystem;
}  // namespace tilvane::engine

namespace tilvane::driver {

std::optional<std::string> QueueSwap(const nlohmann::json& command, const board::SlotContainer& slots,
                                     const engine::Camera& camera, engine::InputSystem& input);

}  // namespace tilvane::driver
