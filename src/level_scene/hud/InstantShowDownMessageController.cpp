/*
 * Fills the duel view from the stored event data, then runs the panel through a timed sequence
 * that ends in Finish. Start waits through a short first sequence, Slide replaces it with the
 * visible one, and both live in _slide so that OnDestroy can stop the current one. Callbacks hold
 * an engine reference instead of a bare pointer and do nothing once the component is gone.
 */
#include "level_scene/hud/InstantShowDownMessageController.h"

#include "level_scene/CoreMessageExhibitionsManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/screens/DualProgressionViewController.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "social/IProfileAvatars.h"
#include "storage/InstantShowDownData.h"

namespace tilvane::level {

void InstantShowDownMessageController::Inject(di::Injector& in) { in.Optional(_manager).Optional(_messages).Optional(_avatars); }

void InstantShowDownMessageController::Start() {
  storage::InstantShowDownData* data = _manager ? _manager->Data() : nullptr;
  // Without data the avatars and bar keep what the template gave them, but the slide below still
  // runs, so the queue is still released.
  if (data) {
    if (_avatars && opponentAvatar) _avatars->SetupProfileAvatar(*opponentAvatar, data->InstantShowDownBotData().avatarUrl);
    if (_avatars && playerAvatar) _avatars->SetupProfileAvatar(*playerAvatar, data->PlayerRecord().avatarUrl);
    if (dualProgressionViewController) dualProgressionViewController->Show(data->PlayerScore(), data->OpponentScore());
  }
  // The panel's place is read once the layout has run: on the next frame.
  const engine::Ref<InstantShowDownMessageController> self(this);
  _slide = tween::NewSequence();
  _slide.AppendInterval(0.0f);
  _slide.AppendCallback([self] {
    if (self) self->Slide();
  });
}

void InstantShowDownMessageController::Slide() {
  if (panel == nullptr) {
    // With no panel there is nothing to animate, and the queue must still be told to go on.
    Finish();
    return;
  }
  _startPosition = panel->anchoredPosition;
  gui::RectTransform* rect = panel;
  const float from = _startPosition.y;
  const engine::Ref<InstantShowDownMessageController> self(this);
  // Writes through a bare pointer with no check, so the sequence must not outlive the panel.
  auto y = [rect](float value) { rect->anchoredPosition.y = value; };
  _slide = tween::NewSequence();
  _slide.Append(tween::Virtual<float>(from, 0.0f, SlideDuration, y).SetEase(tween::Ease::OutQuad));
  // The whole run takes 0.5 + 1.5 + 0.5 = 2.5 seconds.
  _slide.AppendInterval(ShownSeconds);
  _slide.Append(tween::Virtual<float>(0.0f, from, SlideDuration, y).SetEase(tween::Ease::InQuad));
  _slide.AppendCallback([self] {
    if (self) self->Finish();
  });
}

void InstantShowDownMessageController::Finish() {
  // The flag is set before the calls below, so the queue is disposed at most once by this message.
  if (_done) return;
  _done = true;
  if (_messages) _messages->Dispose();
  engine::Destroy(gameObject());
}

void InstantShowDownMessageController::OnDestroy() { _slide.Kill(); }

}  // namespace tilvane::level
