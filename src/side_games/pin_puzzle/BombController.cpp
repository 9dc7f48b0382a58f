/*
 * Runs a bomb from first contact to explosion. A qualifying collision records the time and starts
 * a colour blend, Update waits for the delay to pass, and Explode pushes, discards, reports to the
 * level data and then switches the bomb's own parts off. Both state flags are only ever set, so a
 * bomb lights once and explodes once.
 */
#include "side_games/pin_puzzle/BombController.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "side_games/pin_puzzle/ItemController.h"
#include "side_games/pin_puzzle/ItemSpawner.h"
#include "side_games/pin_puzzle/LevelData.h"
#include "side_games/pin_puzzle/PhysicsBody.h"

namespace tilvane::side_games::pin_puzzle {

void BombController::Start() {
  if (discardArea != nullptr) discardArea->SetRadius(discardRadius);
  if (impactArea != nullptr) impactArea->SetRadius(impactRadius);
}

void BombController::OnCollisionEnter2D(physics::Collider&, physics::Collider& other, float) {
  // Later contacts return here, so they cannot restart the fuse.
  if (_activated) return;
  const bool lights = LevelPhysics::Find<ItemController>(other) || LevelPhysics::Find<ItemBoxController>(other) ||
                      LevelPhysics::Find<BombController>(other) || LevelPhysics::Find<SpikeController>(other);
  if (!lights) return;
  _activated = true;
  _activatedTime = core::Time::CurrentTime();
  if (bombSpriteRenderer == nullptr) return;
  // The blend lasts two of these steps, 40 percent of the delay: 0.4 for a delay of 1.
  const float step = explosionDelay * 0.2f;
  engine::SpriteRenderer* sprite = bombSpriteRenderer;
  const engine::Color from = sprite->color;
  tween::Virtual<float>(0.0f, 1.0f, 2.0f * step, [sprite, from, to = bombActivationColor](float t) {
    sprite->color = {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                     from.a + (to.a - from.a) * t};
  }).SetTarget(sprite);
}

void BombController::Update() {
  if (_activated && !_exploded && core::Time::CurrentTime() >= _activatedTime + explosionDelay) Explode();
}

// Public, so it can also be called without a lit fuse; the flag keeps a second call from repeating
// the effects.
void BombController::Explode() {
  if (_exploded) return;
  _exploded = true;
  if (explosionEffectObject != nullptr) explosionEffectObject->SetActive(true);
  // Both lists are gathered before anything is pushed or discarded, so they describe the same
  // moment.
  std::vector<physics::Collider*> discarded, impacted;
  if (discardArea != nullptr) discardArea->Overlap(discarded);
  if (impactArea != nullptr && impactArea->Radius() > 0.0f) impactArea->Overlap(impacted);
  const engine::Vector3 p3 = transform().Position();
  const engine::Vector2 at{p3.x, p3.y};
  const float radius = impactArea != nullptr ? impactArea->Radius() : 0.0f;
  for (physics::Collider* c : impacted) {
    if (!LevelPhysics::Find<ItemController>(*c) && !LevelPhysics::Find<BombController>(*c)) continue;
    engine::GameObject* owner = LevelPhysics::OwnerOf(*c);
    const engine::Vector3 o3 = owner->transform().Position();
    const engine::Vector2 offset{o3.x - at.x, o3.y - at.y};
    const float d = offset.Magnitude();
    // An object exactly at the centre has no direction to be pushed in, and dividing by d would
    // fail.
    if (d == 0.0f) continue;
    // The push falls off linearly to zero at the radius: with radius 5 and force 10, an object at
    // distance 2 gets share 0.6 and force 6. A collider may reach into the area while its owner's
    // position lies outside; the share is then not positive and there is no push.
    const float share = 1.0f - d / radius;
    if (share > 0.0f) c->GetBody().AddForce(offset / d * (share * impactForce));
  }
  for (physics::Collider* c : discarded) {
    if (auto* item = LevelPhysics::Find<ItemController>(*c)) item->Discard();
    if (auto* box = LevelPhysics::Find<ItemBoxController>(*c)) box->Discard();
  }
  // Reported after the discards, so the level data hears of the explosion once the items and boxes
  // in range have been handled.
  Context().levelData->ReportBombExplosion();
  if (bombSpriteRenderer != nullptr) bombSpriteRenderer->gameObject().SetActive(false);
  if (collider != nullptr) collider->SetEnabled(false);
  if (body != nullptr) body->SetSimulated(false);
}

}  // namespace tilvane::side_games::pin_puzzle
