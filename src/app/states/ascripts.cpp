/*
 * Answers touches on the clock with a timed pop-up, run as a coroutine, and touches on a wall with
 * a change of tint that wallMaterialID remembers.
 */
#include "app/states/ascripts.h"

#include "platform/async/Waits.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace tilvane::app {

void ascripts::OnClockClick() {
  if (stateAfter == nullptr || !stateAfter->ActiveInHierarchy()) return;
  // ShowTime keeps the collider off while the pop-up is up, so a touch then does not replace
  // _timePop and restart the wait.
  if (clockCollider != nullptr && !clockCollider->Enabled()) return;
  _timePop = ShowTime();
}

async::Task<> ascripts::ShowTime() {
  if (TimeMiniPop) TimeMiniPop->SetActive(true);
  if (clockCollider) clockCollider->SetEnabled(false);
  co_await async::Delay(TimePopSeconds);
  if (clockCollider) clockCollider->SetEnabled(true);
  if (TimeMiniPop) TimeMiniPop->SetActive(false);
}

void ascripts::OnWallClick() {
  // Any value other than 1 counts as white, so the next touch paints blue.
  if (wallMaterialID != 1) {
    wallMaterialID = 1;
    PaintWalls(wallBlue);
  } else {
    wallMaterialID = 2;
    PaintWalls(wallWhite);
  }
}

void ascripts::PaintWalls(engine::Color look) {
  for (engine::GameObject* wall : {walls, KitchenWallShadow, KitchenWallUp}) {
    // A missing wall is skipped and the others are still painted.
    if (wall == nullptr) continue;
    if (auto* renderer = wall->GetComponent<engine::SpriteRenderer>()) renderer->color = look;
  }
}

}  // namespace tilvane::app
