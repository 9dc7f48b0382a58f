/*
 * Runs the count-up animation for a running lucky bet and clears its groups when no bet runs.
 * Injection hands the ending data to the subclass, which keeps its base amounts; it later passes
 * one to Double with the group and text to animate. Double chains its steps through completion
 * callbacks: fade in, count, fade out, destroy, then the caller's callback.
 */
#include "level_scene/popups/LuckyBetDoublingCanvas.h"

#include <cmath>
#include <string>

#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "economy/offers/LuckyBetManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"

namespace tilvane::level {

void LuckyBetDoublingCanvas::Inject(di::Injector& in) {
  board::SessionDataContainer* session = nullptr;
  in(_luckyBetManager)(session);
  // Calls the subclass's override, so the amounts are fixed at injection and Double needs no
  // session later.
  TakeAmounts(session->GetData<board::LevelEndingData>());
}

bool LuckyBetDoublingCanvas::CheckLuckyBet() {
  if (_luckyBetManager->IsLuckyBetActiveInCoreGame()) return true;
  RemoveGroups();
  return false;
}

// Takes the pointer by reference so the caller's field becomes null: a second Remove does nothing,
// and a Double given that field completes at once.
void LuckyBetDoublingCanvas::Remove(gui::CanvasGroup*& group) {
  if (group != nullptr) engine::Destroy(group->gameObject());
  group = nullptr;
}

void LuckyBetDoublingCanvas::Double(gui::CanvasGroup* group, gui::Text* text, int baseAmount,
                                    std::function<void()> onComplete) {
  if (group == nullptr) {
    // A layout without this doubling still lets the popup go on.
    if (onComplete) onComplete();
    return;
  }
  const int target = _luckyBetManager->GetRewardCount(baseAmount);
  if (text != nullptr) text->SetText(std::to_string(baseAmount));
  group->alpha = 0.0f;
  // The tweens target the group and the text, so they stop with them when the popup goes first.
  gui::DOFade(*group, 1.0f, FadeDuration).SetDelay(FadeInDelay).OnComplete([group, text, baseAmount, target,
                                                                              onComplete = std::move(onComplete)] {
    // Holds its own copies of the group and callback, because it runs after Double has returned.
    auto fadeOut = [group, onComplete] {
      gui::DOFade(*group, 0.0f, FadeDuration).OnComplete([group, onComplete] {
        engine::Destroy(group->gameObject());
        if (onComplete) onComplete();
      });
    };
    if (text == nullptr) {
      fadeOut();
      return;
    }
    // Floor keeps the shown number from running ahead: counting from 10 to 20, a value of 14.7
    // shows 14.
    tween::Virtual<float>(static_cast<float>(baseAmount), static_cast<float>(target), CountDuration,
                          [text](float value) { text->SetText(std::to_string(static_cast<int>(std::floor(value)))); })
        .SetTarget(text)
        .OnComplete([text, target, fadeOut] {
          // Writes the exact target, so the final number doesn't depend on rounding the last
          // float.
          text->SetText(std::to_string(target));
          fadeOut();
        });
  });
}

}  // namespace tilvane::level
