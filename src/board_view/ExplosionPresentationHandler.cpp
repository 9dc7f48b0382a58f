/*
 * Turns explosions and tool hits into board shakes and shockwaves. Each entry point draws a random
 * factor and passes it with the tuned records to ApplyImpact, which fixes the intensity and hands
 * the effect to AfterDelay. When the delay is over, PushBoard kicks the shaker, or SendShockwave
 * walks the slots and writes impact energy, delay and rate into the stacks it reaches. The camera
 * and the stacks are read at that later moment, not when the explosion is reported.
 */
#include "board_view/ExplosionPresentationHandler.h"

#include <cmath>
#include <utility>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/core/ExplosionRecords.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board_view/ShakeController.h"
#include "platform/async/Waits.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {
namespace {

// A record left at its defaults stands for "none" in the tuning.
bool IsSet(const app::ShakeImpactConfig& c) { return c.impactIntensity != 0.0f || c.impactIntensityRandomOffset != 0.0f; }
bool IsSet(const app::ShockwaveImpactConfig& c) { return c.radius > 0.0f; }

// With intensity 2 and offset 0.5, a factor of -1 gives 1.5 and a factor of 1 gives 2.5.
float Intensity(float intensity, float randomOffset, float randomFactor) { return intensity + randomOffset * randomFactor; }

// A stack the wave can push: at rest, and made only of pieces that gravity moves.
bool CanWobble(const board::ItemStack& stack) {
  // Stacks already in motion are left out, so a wave does not write into their gravity data. Empty
  // entries and items without a model do not block the push.
  if (stack.GravityData.GravityState() != board::GravityState::Resting) return false;
  for (const auto& item : stack.Items())
    if (item && item->Model() && !item->Model()->isAffectedByGravity) return false;
  return true;
}

// Zero counts as positive, so the result is never 0.
float SignOf(float v) { return v < 0.0f ? -1.0f : 1.0f; }

}  // namespace

void ExplosionPresentationHandler::Inject(di::Injector& in) {
  // Only the shaker may be absent, and PushBoard tests for that; the other three are used without
  // a test, so injection must come before the first impact.
  in.Optional(_shakeController)(_parameters)(_slotContainer)(_coroutineHandler);
}

void ExplosionPresentationHandler::Apply(const board::ExplosionProcessingData& data) {
  Apply(*data.Slot, data.ExplosionType);
}

void ExplosionPresentationHandler::Apply(const board::CombinationExplosionProcessingData& data) {
  Apply(*data.Slot, data.ExplosionType);
}

void ExplosionPresentationHandler::Apply(const board::Slot& slot, board::ExplosionType explosionType) {
  // Drawn once ahead of both loops, so the shakes and waves of one explosion grow or weaken
  // together. The lists are scanned to the end: several entries of the same type all apply.
  const float r = DrawRandomFactor();
  for (const app::ExplosionShakeImpactConfig& shake : _parameters->explosionShakes)
    if (shake.explosionType == explosionType) ApplyImpact(shake.impact, slot.Position, r);
  for (const app::ExplosionShockwaveImpactConfig& wave : _parameters->explosionShockwaves)
    if (wave.explosionType == explosionType) ApplyImpact(wave.impact, slot.Position, r);
}

void ExplosionPresentationHandler::ApplyHammer(const board::Slot& slot) {
  const float r = DrawRandomFactor();
  if (IsSet(_parameters->hammerShake)) ApplyImpact(_parameters->hammerShake, slot.Position, r);
  if (IsSet(_parameters->hammerShockwave)) ApplyImpact(_parameters->hammerShockwave, slot.Position, r);
}

void ExplosionPresentationHandler::ApplySledgehammer(const board::Slot& slot) {
  const float r = DrawRandomFactor();
  if (IsSet(_parameters->sledgehammerShake)) ApplyImpact(_parameters->sledgehammerShake, slot.Position, r);
  // Several waves can start from one blow, each with its own delay and radius; unset ones are
  // skipped.
  for (const app::ShockwaveImpactConfig& wave : _parameters->sledgehammerShockwaves)
    if (IsSet(wave)) ApplyImpact(wave, slot.Position, r);
}

void ExplosionPresentationHandler::ApplyPaperPlaneTargetExplosion(const board::Slot& slot) {
  const float r = DrawRandomFactor();
  if (IsSet(_parameters->paperPlaneTargetShake)) ApplyImpact(_parameters->paperPlaneTargetShake, slot.Position, r);
  if (IsSet(_parameters->paperPlaneTargetShockwave))
    ApplyImpact(_parameters->paperPlaneTargetShockwave, slot.Position, r);
}

// Takes bare coordinates because the impact need not sit on a slot.
void ExplosionPresentationHandler::ApplyMagicHat(float x, float y) {
  const float r = DrawRandomFactor();
  ApplyImpact(_parameters->magicHatShake, {x, y}, r);
  ApplyImpact(_parameters->magicHatShakewave, {x, y}, r);
}

void ExplosionPresentationHandler::ApplyImpact(const app::ShakeImpactConfig& config, engine::Vector2 position,
                                               float randomFactor) {
  const float intensity = Intensity(config.impactIntensity, config.impactIntensityRandomOffset, randomFactor);
  AfterDelay(config.delay, [this, position, intensity] { PushBoard(position, intensity); });
}

void ExplosionPresentationHandler::ApplyImpact(const app::ShockwaveImpactConfig& config, engine::Vector2 position,
                                               float randomFactor) {
  const float intensity = Intensity(config.impactIntensity, config.impactIntensityRandomOffset, randomFactor);
  // The record is captured by value, so a delayed wave keeps the settings it was started with.
  AfterDelay(config.delay, [this, config, position, intensity] { SendShockwave(config, position, intensity); });
}

void ExplosionPresentationHandler::PushBoard(engine::Vector2 position, float intensity) {
  // Without a shaker the board stays still, while shockwaves work as usual.
  if (!_shakeController) return;
  // Without a main camera the offset is taken from this default value. The offset is not
  // normalised, so a farther impact pushes harder: 3 units to the right at intensity 0.1 gives a
  // push of 0.3.
  engine::Vector2 camera;
  if (engine::Camera* main = engine::Camera::Main()) {
    const engine::Vector3 p = main->transform().Position();
    camera = {p.x, p.y};
  }
  // An impact right of the view's centre kicks the board to the right.
  _shakeController->ApplyImpact((position - camera) * intensity);
}

void ExplosionPresentationHandler::SendShockwave(const app::ShockwaveImpactConfig& config, engine::Vector2 position,
                                                 float intensity) {
  // With neither flag set the wave is a circle around the impact; with one or both it follows the
  // row, the column or the two together.
  const bool horizontal = config.rocketWaveHorizontal;
  const bool vertical = config.rocketWaveVertical;
  for (board::Slot* slot : _slotContainer->GetAllSlots()) {
    if (!slot || !slot->CurrentItemStack) continue;
    board::ItemStack& stack = *slot->CurrentItemStack;
    if (!CanWobble(stack)) continue;
    // Points from the impact to the stack, so a positive x means the stack lies to the right.
    const engine::Vector2 m = stack.Position - position;
    board::ItemStackGravityData& gravity = stack.GravityData;
    if (!horizontal && !vertical) {
      const float distance = m.Magnitude();
      // The stack at the very centre has no direction to be pushed in. The radius test also
      // rejects every stack when the radius is 0, so the divisions below never see a zero radius.
      if ((m.x == 0.0f && m.y == 0.0f) || distance >= config.radius) continue;
      // Dividing by a tiny distance would be unstable, so such a stack gets no added energy,
      // though its delay and rate are still written.
      const engine::Vector2 direction = distance <= 0.00001f ? engine::Vector2{} : m / distance;
      // Strength falls linearly to nothing at the radius: with radius 4, distance 1 and intensity
      // 2 the stack gains 1.5. Energy adds up over overlapping waves, while the delay is replaced
      // by the latest one.
      gravity.ImpactEnergy += direction * (intensity * (1.0f - distance / config.radius));
      gravity.ImpactDelay = distance / config.radius * config.propagationDelay;
    } else {
      const float ax = std::fabs(m.x);
      const float ay = std::fabs(m.y);
      // A line wave leaves the rocket's own row (or column) alone and pushes the lines beside it outwards.
      const bool reachedHorizontally = horizontal && ay < config.radius && m.y != 0.0f;
      const bool reachedVertically = vertical && ax < config.radius && m.x != 0.0f;
      if (!reachedHorizontally && !reachedVertically) continue;
      const engine::Vector2 s{SignOf(m.x), SignOf(m.y)};
      // The strength fades with the distance from the line, not along it: radius 2, ay 1 and
      // intensity 4 change each axis by 2. A stack reached by both lines takes both changes.
      if (reachedHorizontally) gravity.ImpactEnergy -= s * (intensity * (1.0f - ay / config.radius));
      if (reachedVertically) gravity.ImpactEnergy -= s * (intensity * (1.0f - ax / config.radius));
      // The delay adds the travel along the line to the spread away from it. For a horizontal wave
      // with ax 3, ay 1, radius 2, 0.05 per unit and a propagation delay of 0.1, it is 0.15 + 0.05
      // = 0.2. Where both lines reach, the shorter of the two distances counts as the travel.
      if (reachedHorizontally && reachedVertically)
        gravity.ImpactDelay = std::fmin(ax, ay) * config.rocketWaveDelayPerUnit + config.propagationDelay * ay / config.radius;
      else if (reachedHorizontally)
        gravity.ImpactDelay = ax * config.rocketWaveDelayPerUnit + config.propagationDelay * ay / config.radius;
      else
        gravity.ImpactDelay = ay * config.rocketWaveDelayPerUnit + config.propagationDelay * ax / config.radius;
    }
    // Taken from the accumulated energy, so it must follow the updates above; the sign is dropped
    // because a rate has no direction.
    gravity.ImpactRate = {std::fabs(gravity.ImpactEnergy.x) * 10.0f, std::fabs(gravity.ImpactEnergy.y) * 10.0f};
    stack.WakeMotion();
  }
}

void ExplosionPresentationHandler::AfterDelay(float delay, std::function<void()> action) {
  const float timeScale = core::Time::TimeScale();
  // A time scale of 0 has to be caught here, as the division below would otherwise have no finite
  // result.
  if (delay <= 0.0f || timeScale == 0.0f) {
    action();
    return;
  }
  // A delay of 0.1 at time scale 3 gives 33.3, floored to 33 milliseconds. The scale is read once,
  // so a later change of speed does not alter a wait already running.
  const double milliseconds = std::floor(static_cast<double>(delay) / timeScale * 1000.0);
  // The wait may outlive the level that started it; then it pushes nothing.
  _coroutineHandler->FireCoroutine(
      WaitThen(milliseconds / 1000.0, [alive = std::weak_ptr<int>(_lifetime), action = std::move(action)] {
        // The actions capture the handler as a plain pointer. The weak pointer expires together
        // with the handler's _lifetime member, so this test must come before the call.
        if (!alive.expired()) action();
      }));
}

// Static, with parameters taken by value: the coroutine keeps its own copies across the suspension
// and needs no live handler.
async::Task<> ExplosionPresentationHandler::WaitThen(double realSeconds, std::function<void()> action) {
  co_await async::DelayRealtime(realSeconds);
  action();
}

float ExplosionPresentationHandler::DrawRandomFactor() { return core::Random::Range(-1.0f, 1.0f); }

}  // namespace tilvane::board_view
