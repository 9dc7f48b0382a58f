#include "ui/kit/CoinBarController.h"

#include <cmath>
#include <string>

#include "platform/gui/Text.h"
#include "platform/tween/Tweens.h"

namespace tilvane::ui {

void CoinBarController::SetCoinBarText(int value) {
  tween::TweenManager::Instance().KillTarget(this);
  Show(value);
}

void CoinBarController::UpdateCoinBarText(int value) {
  tween::TweenManager::Instance().KillTarget(this);
  tween::Virtual<float>(static_cast<float>(_shown), static_cast<float>(value), CountDuration,
                        [this](float v) { Show(static_cast<int>(std::lround(v))); })
      .SetTarget(this)
      .OnComplete([this, value] { Show(value); });
}

void CoinBarController::Show(int value) {
  _shown = value;
  if (coinText != nullptr) coinText->SetText(std::to_string(value));
}

}  // namespace tilvane::ui
