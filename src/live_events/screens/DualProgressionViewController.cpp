/*
 * Feeds both scores into the slider and the texts, then places the opponent's text relative to the
 * two marker transforms.
 */
#include "live_events/screens/DualProgressionViewController.h"

#include <algorithm>
#include <string>

#include "platform/engine/Transform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"

namespace tilvane::live_events {

float DualProgressionViewController::Share(int playerScore, int opponentScore) {
  if (playerScore == opponentScore) return 0.5f;
  const int sum = playerScore + opponentScore;
  // Equal scores have already returned, so this catches pairs such as 5 and -5, whose sum would
  // make the division meaningless.
  if (sum <= 0) return 0.5f;
  // 30 against 20 gives 0.6 as it is, while 90 against 10 gives 0.9 and is cut to 0.75.
  return std::clamp(static_cast<float>(playerScore) / static_cast<float>(sum), MinShare, MaxShare);
}

void DualProgressionViewController::Show(int playerScore, int opponentScore) {
  if (playerScoreText) playerScoreText->SetText(std::to_string(playerScore));
  if (opponentScoreText) opponentScoreText->SetText(std::to_string(opponentScore));
  if (slider) slider->SetValueWithoutNotify(Share(playerScore, opponentScore));
  PlaceOpponentScore();
}

void DualProgressionViewController::PlaceOpponentScore() {
  // All three transforms are needed for the sum, so a missing one leaves the text where it was.
  if (!opponentScore || !versus || !progressbarEnd) return;
  const engine::Vector3 at = opponentScore->LocalPosition();
  opponentScore->SetLocalPosition({OpponentScoreX(progressbarEnd->LocalPosition().x, versus->LocalPosition().x), at.y, 0.0f});
}

}  // namespace tilvane::live_events
