// The counter on a vacuum cleaner's view: how many pieces its current leg still needs. Drawn by the board's view.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace tilvane::board_view {

class VacuumCleanerItemController final : public engine::Component {
 public:
  // A count below zero is left unwritten: the label keeps its last number.
  void SetFillAmountText(std::int32_t amount) {
    if (amount >= 0) fillAmountText = std::to_string(amount);
  }
  void FadeOutCanvasGroup(float duration) {
    canvasGroupAlpha = 0.0f;
    fadeDuration = duration;
  }

  std::string fillAmountText;
  float canvasGroupAlpha = 1.0f;
  float fadeDuration = 0.0f;
};

}  // namespace tilvane::board_view
