/*
 * Shows the medal-race result from values copied at injection, and on continue counts the base
 * tickets up to their multiple. Start must have the injected values, and the count starts from the
 * same base number that Start displayed.
 */
#include "level_scene/popups/WinCanvasMRTicketController.h"

#include <cmath>

#include "app/services/CoreMetaData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "platform/di/Injector.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/tween/Tweens.h"

namespace tilvane::level {

void WinCanvasMRTicketController::Inject(di::Injector& in) {
  board::SessionDataContainer* session = nullptr;
  app::CoreMetaData* meta = nullptr;
  in(session)(meta);
  const auto& ending = session->GetData<board::LevelEndingData>();
  _baseTickets = ending.MedalRaceBaseTicketReward();
  _extraMoveTickets = ending.MedalRaceExtraMoveTicketReward();
  _loseCount = ending.MedalRaceLoseCountCache();
  _coefficient = meta->SelectedBoosterCoefficient;
}

void WinCanvasMRTicketController::Start() {
  if (ticketText != nullptr) ticketText->SetText(std::to_string(_baseTickets));
  if (extraText != nullptr) {
    // Extra-move tickets win over the multiplier: 2 extra tickets with a coefficient of 3 read "+
    // 2", not "x3".
    if (_extraMoveTickets > 0) {
      extraText->SetText("+ " + std::to_string(_extraMoveTickets));
    } else if (_coefficient > 1) {
      extraText->SetText("x" + std::to_string(_coefficient));
    } else {
      extraText->SetText("");
    }
  }
  if (medalImage != nullptr) {
    // Losses of 0, 1 and 2 index their own medal; 3 or more, or a negative count, takes index 3,
    // which keeps the index inside the four sprites.
    const std::size_t medal = _loseCount >= 0 && _loseCount <= 2 ? static_cast<std::size_t>(_loseCount) : 3;
    medalImage->sprite = medalSprites[medal];
  }
}

void WinCanvasMRTicketController::OnContinueButtonClick() {
  // A coefficient of 1 or less would leave the number as it is, so no count starts.
  if (_coefficient <= 1 || ticketText == nullptr) return;
  const int target = _baseTickets * _coefficient;
  gui::Text* text = ticketText;
  gui::Text* extra = extraText;
  // Flooring keeps whole numbers on the label: 3 tickets at x2 pass through 3, 4 and 5 on the way
  // to 6. The callbacks hold the labels and the target, not this controller.
  tween::Virtual<float>(static_cast<float>(_baseTickets), static_cast<float>(target), CountDuration,
                        [text](float value) { text->SetText(std::to_string(static_cast<int>(std::floor(value)))); })
      .SetTarget(text)
      .OnComplete([text, extra, target] {
        text->SetText(std::to_string(target));
        if (extra != nullptr) extra->SetText("");
      });
}

}  // namespace tilvane::level
