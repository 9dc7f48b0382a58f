// What the board's effect views are made from. Their fields arrive with the effects.
#pragma once

namespace tilvane::board_view {

struct PaperPlaneEffectData {};
struct RocketEffectData {};
struct BombEffectData {};
struct RainbowTargetData {};
struct BonusTimeScoreCoinData {};
struct ObjectMovementToSlotData {};
struct BorderCreationData {};
struct LampData {};
struct VacuumCleanerEffectData {};

}  // namespace tilvane::board_view
