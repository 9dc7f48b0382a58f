/*
 * Picks a message for a filled jar, puts the jar's number in it and runs the bubble through
 * fade-in, wait and fade-out. The tweens and the delay share this object as target, so one kill
 * stops the whole sequence before a new message, a tap or destruction.
 */
#include "live_events/screens/ParrotMessageController.h"

#include "live_events/screens/LiveEventText.h"
#include "platform/core/Random.h"
#include "platform/di/Injector.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/text/Format.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace tilvane::live_events {

// With 5 steps and 4 messages, step 1 gives 0, step 5 gives 3, and steps 2 to 4 give the caller's
// random index. Step 1 is tested first, so a single-step run says the first message.
int ParrotMessageController::MessageIndex(int step, int totalSteps, int messageCount, int randomInBetween) {
  if (step <= 0 || messageCount <= 0) return -1;
  if (step == 1) return 0;
  if (step >= totalSteps || messageCount < 3) return messageCount - 1;
  return randomInBetween;
}

void ParrotMessageController::Inject(di::Injector& in) { in.Optional(_strings); }

// The index must be within `messages`; the key list may be shorter.
std::string ParrotMessageController::Message(std::size_t index) const {
  return LiveEventText(_strings, index < messageKeys.size() ? messageKeys[index] : std::string{}, messages[index]);
}

void ParrotMessageController::Start() {
  if (button != nullptr) button->onClick.Add([this] { FadeOut(); });
}

void ParrotMessageController::ShowParrotMessage(int step, int totalSteps) {
  const int count = static_cast<int>(messages.size());
  const int between = count >= 3 ? core::Random::Range(1, count - 1) : 0;
  const int index = MessageIndex(step, totalSteps, count, between);
  if (index < 0) return;
  if (messageText != nullptr) messageText->SetText(text::Format(Message(static_cast<std::size_t>(index)), step));
  if (canvasGroup == nullptr) return;
  // Otherwise the previous message's pending fade-out would hide this one early.
  tween::TweenManager::Instance().KillTarget(this);
  canvasGroup->alpha = 0.0f;
  gui::DOFade(*canvasGroup, 1.0f, FadeInDuration).SetEase(tween::Ease::Linear).SetTarget(this).OnComplete([this] {
    tween::DelayedCall(ShownDuration, [this] { FadeOut(); }).SetTarget(this);
  });
}

void ParrotMessageController::FadeOut() {
  if (canvasGroup == nullptr) return;
  tween::TweenManager::Instance().KillTarget(this);
  gui::DOFade(*canvasGroup, 0.0f, FadeOutDuration).SetTarget(this);
}

// The pending callbacks hold `this`, so they must not outlive it.
void ParrotMessageController::OnDestroy() { tween::TweenManager::Instance().KillTarget(this); }

}  // namespace tilvane::live_events
