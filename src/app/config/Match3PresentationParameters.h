// The physics of falling pieces and the timing of every board effect (seconds unless stated).
#pragma once
#include <vector>

#include "app/config/ImpactConfigs.h"
#include "board/model/data/AnimationConfig.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Holds the tuning values for the board's motion and effects, and a visitor that ties each member
// to its JSON key and gives many of the numbers a range check. The struct has no methods and
// derives nothing: related values, such as a delay and the duration that goes with it, are stored
// separately and checked one by one. The initialisers are what a fresh object holds until a
// visitor writes to it. Nested animation, shake and shockwave records are passed on without a
// check of their own here.
struct Match3PresentationParameters {
  // Under constant acceleration these two defaults give a speed of 5 + 50 * 0.2 = 15 after 0.2 s,
  // and a fall of 5 * 0.2 + 0.5 * 50 * 0.04 = 2 units.
  float fallAcceleration = 50.0f;
  float fallInitialSpeed = 5.0f;
  // Strength and damper have to be tuned together. For a unit mass, critical damping would be 2 *
  // sqrt(400) = 40, so a damper of 15 lets a piece bounce a few times before it rests; raising the
  // strength alone makes the bounce quicker and relatively less damped.
  float restingSpringStrength = 400.0f;
  float restingSpringDamper = 15.0f;
  float restingSpringImpactIntensity = 1.0f;
  // A factor, not a speed. The check allows 0 and also values above 1, so a scale that amplifies
  // the landing speed is accepted.
  float restingLandSpeedScale = 0.25f;
  float restingLandSpeedLimit = 5.0f;
  float shuffleDelay = 0.0f;
  float shuffleFeedbackDuration = 0.0f;
  float noMoveFeedbackDuration = 0.0f;
  // A coefficient rather than a time, and visited without a range check, so a negative value is
  // accepted.
  float shufflePositionOffsetCoefficient = 0.0f;
  board::AnimationConfig shuffleScaleAnimation;
  board::AnimationConfig shuffleMoveAnimation;
  float hintDelay = 0.0f;
  // Counted in frames, unlike the delays in seconds around it, so its real length follows the
  // frame rate: 30 frames last 0.5 s at 60 frames per second and 1 s at 30.
  int hintNotReadyStateCheckingDelayFrames = 0;
  float rocketExplosionPropagationDelay = 0.0f;
  float rocketExplosionInitialDelay = 0.0f;
  // A signed offset: the visitor gives it no check, whereas the carpet roll and cotton candy cone
  // offsets must not be negative.
  float rocketWarHeadMoveOffset = 0.0f;
  float bombExplosionPropagationDelay = 0.0f;
  // The original and desired lengths start equal, so their ratio is 1 by default. Changing only
  // the desired one to 1.1665 would make the original twice as long as the desired time.
  float paperPlaneOriginalAnimationDuration = 2.333f;
  float paperPlaneDesiredAnimationDuration = 2.333f;
  float paperPlaneHitDelay = 0.05f;
  float rainbowDelay = 0.0f;
  float rainbowDestroyDelay = 0.0f;
  float rainbowTargetEffectDestroyDelay = 0.0f;
  board::AnimationConfig rainbowTargetAttackAnimation;
  // The two delays are independent members: moving the first does not shift the second, and their
  // order is not checked.
  float rocketBombCombinationFirstDelay = 0.1f;
  float rocketBombCombinationSecondDelay = 0.7f;
  // The board view's shake spring: its pull back to rest per unit of offset and its damping per unit of speed.
  float boardShakeStiffness = 180.0f;
  // For a unit mass, critical damping at a stiffness of 180 is 2 * sqrt(180), about 26.8. The
  // default of 14 is roughly half of that, so the view swings past its rest position a little
  // before it settles; 0 is accepted and would leave the swing undamped.
  float boardShakeDamping = 14.0f;
  ShakeImpactConfig hammerShake;
  ShakeImpactConfig sledgehammerShake;
  ShakeImpactConfig paperPlaneTargetShake;
  ShakeImpactConfig magicHatShake;
  // Unlike the single shakes above, explosions have a list of entries. It starts empty and its
  // length is not checked here, so readers must cope with an explosion that has no entry.
  std::vector<ExplosionShakeImpactConfig> explosionShakes;
  ShockwaveImpactConfig hammerShockwave;
  // A list, although the matching sledgehammerShake is a single record, so one use can be given
  // several shockwaves or none.
  std::vector<ShockwaveImpactConfig> sledgehammerShockwaves;
  ShockwaveImpactConfig paperPlaneTargetShockwave;
  // Holds a shockwave, not a shake; the shake is magicHatShake. The JSON key has the same spelling
  // as the member, so renaming the key would also require changing the data.
  ShockwaveImpactConfig magicHatShakewave;
  std::vector<ExplosionShockwaveImpactConfig> explosionShockwaves;
  float bonusTimeSpawnDelay = 0.0f;
  float bonusTimeTrailEffectDuration = 0.0f;
  float levelCompleteDuration = 0.0f;
  board::AnimationConfig levelCompleteAnimation;
  // Placement lies between activation and finish, yet all three spans are stored. Nothing derives
  // the first from the other two, so with 0.5 to placement and 1.0 from there to finish, a total
  // of 1.5 has to be entered by hand.
  float bonusTimeDelayFromActivationToFinish = 0.0f;
  float bonusTimeDelayFromActivationToPlacement = 0.0f;
  float bonusTimeDelayFromPlacementToFinish = 0.0f;
  float showingRegionsDelay = 0.0f;
  board::AnimationConfig cameraMoveOnRegionsAnimation;
  board::AnimationConfig cameraScaleOnRegionsAnimation;
  board::AnimationConfig swapItemAnimation;
  board::AnimationConfig swapItemRestoreAnimation;
  // Time scales are multipliers, not seconds: 1 is normal speed and 0.5 half speed.
  float hammerTimeScale = 0.0f;
  float sledgehammerTimeScale = 0.0f;
  int carpetRollMoveOffset = 0;
  float carpetRollAnimationDuration = 0.0f;
  float carpetRollInitialDelay = 0.0f;
  float hotdogMakerAnimationDuration = 0.0f;
  float surpriseBoxTrailAnimationDuration = 0.0f;
  // The desired length comes before the real one here, while the chocolate box pair below has them
  // the other way round; mind the order when copying values. Both pairs accept 0, unlike the paper
  // plane pair, so a ratio of them needs a guard for a zero divisor.
  float rollerShutterDesiredDuration = 0.0f;
  float rollerShutterRealDuration = 0.0f;
  float chocolateMovementDuration = 0.0f;
  float chocolateBoxRealDestructionDuration = 0.0f;
  float chocolateBoxDesiredDestructionDuration = 0.0f;
  float balloonsHitDelay = 0.0f;
  float cannedFishMovementDuration = 0.0f;
  float cottonCandyConeMoveOffset = 0.0f;
  float cottonCandyConeAnimationDuration = 0.0f;
  float cottonCandyConeInitialDelay = 0.0f;
  board::AnimationConfig woolItemMovementAnimation;
  float butterflyAnimationDuration = 0.0f;
  float magicHatDuration = 0.0f;
  float carpetFadeInDuration = 0.35f;  // seconds a newly laid carpet takes to fade in
  float pailOfWaterDuration = 0.0f;
  float vacuumCleanerBaseDelay = 0.1f;
  // The duration is per slot, so a longer path takes longer: 4 slots give 4 * 0.25 = 1 s of
  // movement, with the base delay of 0.1 s kept as a separate value.
  float vacuumCleanerMoveDurationPerSlot = 0.25f;
  float breadBasketAnimationDuration = 1.0f;
  float crownPinCreationAnimationDuration = 0.0f;
  float blanketBorderDestructionDuration = 0.0f;
  float blanketBorderDestructionDelay = 0.0f;
  float piggyBankAnimationTimeScale = 0.0f;
};

// A member without a line here is never offered to the visitor and keeps its initialiser, so a new
// member needs both. The key strings are the contract with the data and do not follow a renamed
// member.
TILVANE_JSON_RECORD(Match3PresentationParameters) {
  f("fallAcceleration", r.fallAcceleration, json::Check::NonNegative);
  f("fallInitialSpeed", r.fallInitialSpeed, json::Check::NonNegative);
  f("restingSpringStrength", r.restingSpringStrength, json::Check::NonNegative);
  f("restingSpringDamper", r.restingSpringDamper, json::Check::NonNegative);
  f("restingSpringImpactIntensity", r.restingSpringImpactIntensity, json::Check::NonNegative);
  f("restingLandSpeedScale", r.restingLandSpeedScale, json::Check::NonNegative);
  f("restingLandSpeedLimit", r.restingLandSpeedLimit, json::Check::NonNegative);
  f("shuffleDelay", r.shuffleDelay, json::Check::NonNegative);
  f("shuffleFeedbackDuration", r.shuffleFeedbackDuration, json::Check::NonNegative);
  f("noMoveFeedbackDuration", r.noMoveFeedbackDuration, json::Check::NonNegative);
  f("shufflePositionOffsetCoefficient", r.shufflePositionOffsetCoefficient);
  f("shuffleScaleAnimation", r.shuffleScaleAnimation);
  f("shuffleMoveAnimation", r.shuffleMoveAnimation);
  f("hintDelay", r.hintDelay, json::Check::NonNegative);
  f("hintNotReadyStateCheckingDelayFrames", r.hintNotReadyStateCheckingDelayFrames, json::Check::NonNegative);
  f("rocketExplosionPropagationDelay", r.rocketExplosionPropagationDelay, json::Check::NonNegative);
  f("rocketExplosionInitialDelay", r.rocketExplosionInitialDelay, json::Check::NonNegative);
  f("rocketWarHeadMoveOffset", r.rocketWarHeadMoveOffset);
  f("bombExplosionPropagationDelay", r.bombExplosionPropagationDelay, json::Check::NonNegative);
  // Positive also refuses 0, which keeps both lengths usable as divisors.
  f("paperPlaneOriginalAnimationDuration", r.paperPlaneOriginalAnimationDuration, json::Check::Positive);
  f("paperPlaneDesiredAnimationDuration", r.paperPlaneDesiredAnimationDuration, json::Check::Positive);
  f("paperPlaneHitDelay", r.paperPlaneHitDelay, json::Check::NonNegative);
  f("rainbowDelay", r.rainbowDelay, json::Check::NonNegative);
  f("rainbowDestroyDelay", r.rainbowDestroyDelay, json::Check::NonNegative);
  f("rainbowTargetEffectDestroyDelay", r.rainbowTargetEffectDestroyDelay, json::Check::NonNegative);
  f("rainbowTargetAttackAnimation", r.rainbowTargetAttackAnimation);
  f("rocketBombCombinationFirstDelay", r.rocketBombCombinationFirstDelay, json::Check::NonNegative);
  f("rocketBombCombinationSecondDelay", r.rocketBombCombinationSecondDelay, json::Check::NonNegative);
  // Stiffness must be above 0 because a spring without any pull would never bring the view back to
  // rest; damping may be 0.
  f("boardShakeStiffness", r.boardShakeStiffness, json::Check::Positive);
  f("boardShakeDamping", r.boardShakeDamping, json::Check::NonNegative);
  f("hammerShake", r.hammerShake);
  f("sledgehammerShake", r.sledgehammerShake);
  f("paperPlaneTargetShake", r.paperPlaneTargetShake);
  f("magicHatShake", r.magicHatShake);
  f("explosionShakes", r.explosionShakes);
  f("hammerShockwave", r.hammerShockwave);
  f("sledgehammerShockwaves", r.sledgehammerShockwaves);
  f("paperPlaneTargetShockwave", r.paperPlaneTargetShockwave);
  f("magicHatShakewave", r.magicHatShakewave);
  f("explosionShockwaves", r.explosionShockwaves);
  f("bonusTimeSpawnDelay", r.bonusTimeSpawnDelay, json::Check::NonNegative);
  f("bonusTimeTrailEffectDuration", r.bonusTimeTrailEffectDuration, json::Check::NonNegative);
  f("levelCompleteDuration", r.levelCompleteDuration, json::Check::NonNegative);
  f("levelCompleteAnimation", r.levelCompleteAnimation);
  f("bonusTimeDelayFromActivationToFinish", r.bonusTimeDelayFromActivationToFinish, json::Check::NonNegative);
  f("bonusTimeDelayFromActivationToPlacement", r.bonusTimeDelayFromActivationToPlacement, json::Check::NonNegative);
  f("bonusTimeDelayFromPlacementToFinish", r.bonusTimeDelayFromPlacementToFinish, json::Check::NonNegative);
  f("showingRegionsDelay", r.showingRegionsDelay, json::Check::NonNegative);
  f("cameraMoveOnRegionsAnimation", r.cameraMoveOnRegionsAnimation);
  f("cameraScaleOnRegionsAnimation", r.cameraScaleOnRegionsAnimation);
  f("swapItemAnimation", r.swapItemAnimation);
  f("swapItemRestoreAnimation", r.swapItemRestoreAnimation);
  f("hammerTimeScale", r.hammerTimeScale, json::Check::NonNegative);
  f("sledgehammerTimeScale", r.sledgehammerTimeScale, json::Check::NonNegative);
  f("carpetRollMoveOffset", r.carpetRollMoveOffset, json::Check::NonNegative);
  f("carpetRollAnimationDuration", r.carpetRollAnimationDuration, json::Check::NonNegative);
  f("carpetRollInitialDelay", r.carpetRollInitialDelay, json::Check::NonNegative);
  f("hotdogMakerAnimationDuration", r.hotdogMakerAnimationDuration, json::Check::NonNegative);
  f("surpriseBoxTrailAnimationDuration", r.surpriseBoxTrailAnimationDuration, json::Check::NonNegative);
  f("rollerShutterDesiredDuration", r.rollerShutterDesiredDuration, json::Check::NonNegative);
  f("rollerShutterRealDuration", r.rollerShutterRealDuration, json::Check::NonNegative);
  f("chocolateMovementDuration", r.chocolateMovementDuration, json::Check::NonNegative);
  f("chocolateBoxRealDestructionDuration", r.chocolateBoxRealDestructionDuration, json::Check::NonNegative);
  f("chocolateBoxDesiredDestructionDuration", r.chocolateBoxDesiredDestructionDuration, json::Check::NonNegative);
  f("balloonsHitDelay", r.balloonsHitDelay, json::Check::NonNegative);
  f("cannedFishMovementDuration", r.cannedFishMovementDuration, json::Check::NonNegative);
  f("cottonCandyConeMoveOffset", r.cottonCandyConeMoveOffset, json::Check::NonNegative);
  f("cottonCandyConeAnimationDuration", r.cottonCandyConeAnimationDuration, json::Check::NonNegative);
  f("cottonCandyConeInitialDelay", r.cottonCandyConeInitialDelay, json::Check::NonNegative);
  f("woolItemMovementAnimation", r.woolItemMovementAnimation);
  f("butterflyAnimationDuration", r.butterflyAnimationDuration, json::Check::NonNegative);
  f("magicHatDuration", r.magicHatDuration, json::Check::NonNegative);
  f("carpetFadeInDuration", r.carpetFadeInDuration, json::Check::NonNegative);
  f("pailOfWaterDuration", r.pailOfWaterDuration, json::Check::NonNegative);
  f("vacuumCleanerBaseDelay", r.vacuumCleanerBaseDelay, json::Check::NonNegative);
  f("vacuumCleanerMoveDurationPerSlot", r.vacuumCleanerMoveDurationPerSlot, json::Check::NonNegative);
  f("breadBasketAnimationDuration", r.breadBasketAnimationDuration, json::Check::NonNegative);
  f("crownPinCreationAnimationDuration", r.crownPinCreationAnimationDuration, json::Check::NonNegative);
  f("blanketBorderDestructionDuration", r.blanketBorderDestructionDuration, json::Check::NonNegative);
  f("blanketBorderDestructionDelay", r.blanketBorderDestructionDelay, json::Check::NonNegative);
  f("piggyBankAnimationTimeScale", r.piggyBankAnimationTimeScale, json::Check::NonNegative);
}

}  // namespace tilvane::app
