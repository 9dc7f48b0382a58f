#include "level_scene/popups/WinCanvasLuckyBetController.h"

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

void WinCanvasLuckyBetController::Inject(di::Injector& in) {
  board::SessionDataContainer* session = nullptr;
  in(_luckyBetManager)(session);
  const auto& ending = session->GetData<board::LevelEndingData>();
  _coins = ending.FinalScore;
  _seasonPassItems = ending.NumberOfCollectedSeasonPassItems;
  _rewardPassItems = ending.NumberOfCollectedRewardPassItems;
}

bool WinCanvasLuckyBetController::CheckLuckyBet() {
  if (_luckyBetManager->IsLuckyBetActiveInCoreGame()) return true;
  for (gui::CanvasGroup** group :
       {&x2CoinContainer, &x2CollectiveItemContainer, &x2CollectiveItemRewardPassContainer, &x2CashContainer}) {
    if (*group != nullptr) engine::Destroy((*group)->gameObject());
    *group = nullptr;
  }
  return false;
}

void WinCanvasLuckyBetController::InitializeLuckyBet(std::function<void()> onComplete) {
  Double(x2CoinContainer, x2CoinText, _coins, std::move(onComplete));
  Double(x2CollectiveItemContainer, x2CollectiveItemText, _seasonPassItems, nullptr);
  Double(x2CollectiveItemRewardPassContainer, x2CollectiveItemRewardPassText, _rewardPassItems, nullptr);
}

void WinCanvasLuckyBetController::Double(gui::CanvasGroup* group, gui::Text* text, int baseAmount,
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
    tween::Virtual<float>(static_cast<float>(baseAmount), static_cast<float>(target), CountDuration,
                          [text](float value) { text->SetText(std::to_string(static_cast<int>(std::floor(value)))); })
        .SetTarget(text)
        .OnComplete([text, target, fadeOut] {
          text->SetText(std::to_string(target));
          fadeOut();
        });
  });
}

}  // namespace tilvane::level
