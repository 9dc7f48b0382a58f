#include "board_view/PaperPlaneEffectController.h"

#include "app/config/Match3PresentationParameters.h"

namespace tilvane::board_view {

std::string_view PaperPlaneEffectController::FlightAnimationName(board::ExplosionType carried) {
  switch (carried) {
    case board::ExplosionType::Bomb:
      return "to_slot_with_bomb";
    case board::ExplosionType::VerticalRocket:
    case board::ExplosionType::HorizontalRocket:
      return "to_slot_with_rocket";
    default:
      return "to_slot";
  }
}

float PaperPlaneEffectController::TimeScale(const app::Match3PresentationParameters& parameters) {
  return parameters.paperPlaneOriginalAnimationDuration / parameters.paperPlaneDesiredAnimationDuration;
}

}  // namespace tilvane::board_view
