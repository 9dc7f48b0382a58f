// What the board's effect views are made from (the records of the explosions' effects, which the board's
// systems make, are in board/presentation/EffectData.h).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "board/model/data/BeadColor.h"
#include "board/model/data/Side.h"
#include "board/presentation/EffectData.h"
#include "platform/engine/Math.h"

namespace tilvane::board {
class ItemModel;
class Slot;
}  // namespace tilvane::board

namespace tilvane::engine {
class Transform;
}  // namespace tilvane::engine

namespace tilvane::board_view {

// A rainbow's glow at `Position`: an optional start animation, then `AnimationName` (looping or once). The double
// rainbow's glow goes by itself; a single one that does not loop goes when its animation ends. `DestroyOnComplete`
// lets the strike end it with its "explosion"; a view that stays (an ice cream's own) is ended by its owner.
struct RainbowEffectData {
  engine::Vector3 Position;
  std::string StartAnimationName;
  std::string AnimationName;
  bool HasLoopAnimation = false;
  bool DestroyOnComplete = false;
  bool IsDoubleCombination = false;
  board::BeadColor Color = board::BeadColor::None;
  bool IsSuperRainbow = false;
};
// A ray from a rainbow's glow at `Position` to the struck piece's cell, in the strike's colour.
struct RainbowTargetData {
  engine::Vector3 Position;
  board::Slot* Slot = nullptr;
  board::BeadColor Color = board::BeadColor::None;
};
// A bonus-time coin's flight from a destroyed explosive to the coin counter; OnComplete runs when it lands.
struct BonusTimeScoreCoinData {
  engine::Vector3 InitPosition;
  engine::Vector3 TargetPosition;
  std::function<void()> OnComplete;
};
// One flight of an object: the view stands at `initialPosition` and its skeleton's `animName` carries the
// object to the target bone placed at `targetPosition`. A `duration` below 0 keeps the animation's own length;
// a flight to a goal icon takes its look from `model` (and `skin`) and starts `delayCoefficient` steps late.
struct ObjectMovementToSlotData {
  engine::Vector3 initialPosition;
  engine::Vector3 targetPosition;
  std::string animName;
  std::function<void()> onComplete;
  const board::ItemModel* model = nullptr;
  std::string skin;
  std::int32_t delayCoefficient = 0;
  float duration = -1.0f;
};
// The kinds of outline piece: an outer corner is an Edge, an inner one a Corner.
enum class BorderType : std::int32_t { None = 0, Straight = 1, Edge = 2, Corner = 3, Connect = 4 };
// One outline piece: hung under Parent at the cell's border origin, pushed into the quarter (X, Y), each +1 or -1,
// and turned by ZRotation degrees. PlacementSide is the side a straight piece belongs to, Null for the others.
struct BorderCreationData {
  BorderType Type = BorderType::None;
  board::Side PlacementSide = board::Side::Null;
  engine::Transform* Parent = nullptr;
  float ZRotation = 0.0f;
  engine::Vector3 Position;
  std::int32_t X = 1;
  std::int32_t Y = 1;
};
// The highlight on a vacuum cleaner's next destination; OnComplete is kept for the cleaner, the view never calls it.
struct VacuumCleanerEffectData {
  board::Slot* TargetSlot = nullptr;
  std::function<void()> OnComplete;
};

}  // namespace tilvane::board_view
