/*
 * Runs the goat's sleep and wake-up as a coroutine started by a touch. The two models switch state
 * at once, while clips for the position go through a queue of one, which Update empties when the
 * current clip has ended.
 */
#include "app/states/ascript_Goat.h"

#include "platform/anim/ClipPlayer.h"
#include "platform/async/Waits.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"

namespace tilvane::app {

void ascript_Goat::Awake() {
  // An unset object leaves its player null, and PlayModels and QueueClip skip it.
  if (Goat_Model_Cloth) _clothAnimator = Goat_Model_Cloth->GetComponent<anim::ClipPlayer>();
  if (Goat_Model_Naked) _nakedAnimator = Goat_Model_Naked->GetComponent<anim::ClipPlayer>();
  if (goatPosition) _positionAnimation = goatPosition->GetComponent<anim::ClipPlayer>();
}

void ascript_Goat::OnGoatHouseClick() {
  if (isHoused == nullptr || !isHoused->ActiveSelf()) return;
  engine::Collider2D* collider = gameObject().GetComponent<engine::Collider2D>();
  if (collider != nullptr && !collider->Enabled()) return;
  _sequence = Sequence();
}

async::Task<> ascript_Goat::Sequence() {
  engine::Collider2D* collider = gameObject().GetComponent<engine::Collider2D>();
  PlayModels("Walk Back");
  QueueClip("Goat_Sleep");
  // Off until the last step: OnGoatHouseClick then returns early and does not replace the running
  // _sequence.
  if (collider) collider->SetEnabled(false);
  co_await async::Delay(SleepSeconds);
  PlayModels("Walk Start from sleep");
  QueueClip("Goat_Wakeup");
  co_await async::Delay(WakeUpSeconds);
  PlayModels("Stand Idle");
  if (collider) collider->SetEnabled(true);
}

void ascript_Goat::PlayModels(const char* state) {
  if (_clothAnimator) _clothAnimator->Play(state);
  if (_nakedAnimator) _nakedAnimator->Play(state);
}

void ascript_Goat::QueueClip(const char* clip) {
  if (_positionAnimation == nullptr) return;
  // Only one name is kept, so a later call made while a clip is still playing replaces the waiting
  // one.
  if (_positionAnimation->IsPlaying())
    _queuedClip = clip;
  else
    _positionAnimation->Play(clip);
}

void ascript_Goat::Update() {
  if (_queuedClip.empty() || _positionAnimation == nullptr || _positionAnimation->IsPlaying()) return;
  _positionAnimation->Play(_queuedClip);
  // Cleared once started, or the clip would start again each time it ended.
  _queuedClip.clear();
}

}  // namespace tilvane::app
