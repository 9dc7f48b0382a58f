#include "level_scene/popups/NLWinCanvasLuckyBetController.h"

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

void NLWinCanvasLuckyBetController::Inject(di::Injector& in) {
  board::SessionDataContainer* session = nullptr;
  in(_luckyBetManager)(session);
  _medals = session->GetData<board::LevelEndingData>().NLMedalReward;
}

bool NLWinCanvasLuckyBetController::CheckLuckyBet() {
  if (_luckyBetManager->IsLuckyBetActiveInCoreGame()) return true;
  if (x2MedalContainer != nullptr) engine::Destroy(x2MedalContainer->gameObject());
  x2MedalContainer = nullptr;
  return false;
}

void NLWinCanvasLuckyBetController::InitializeLuckyBet(std::function<void()> onComplete) {
  gui::CanvasGroup* group = x2MedalContainer;
  if (group == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  gui::Text* text = x2MedalText;
  const int base = _medals;
  const int target = _luckyBetManager->GetRewardCount(base);
  if (text != nullptr) text->SetText(std::to_string(base));
  group->alpha = 0.0f;
  gui::DOFade(*group, 1.0f, FadeDuration).SetDelay(FadeInDelay).OnComplete([group, text, base, target,
                                                                              onComplete = std::move(onComplete)] {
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
    tween::Virtual<float>(static_cast<float>(base), static_cast<float>(target), CountDuration,
                          [text](float value) { text->SetText(std::to_string(static_cast<int>(std::floor(value)))); })
        .SetTarget(text)
        .OnComplete([text, target, fadeOut] {
          text->SetText(std::to_string(target));
          fadeOut();
        });
  });
}

}  // namespace tilvane::level
