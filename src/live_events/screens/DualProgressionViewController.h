// The instant showdown's duel bar, shared by its popup and its in-level message: the left text shows the
// player's score, the right text the opponent's, and the value is the player's share of the sum kept
// between 0.25 and 0.75 (0.5 when the scores are equal, no score included). The opponent's score text
// stands halfway between the bar's end and the versus mark, 40 to the left, at its own height. Main thread
// only.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Slider;
class Text;
}  // namespace tilvane::gui

namespace tilvane::live_events {

class DualProgressionViewController final : public engine::Component {
 public:
  static constexpr float MinShare = 0.25f;
  static constexpr float MaxShare = 0.75f;
  static constexpr float OpponentScoreOffset = 40.0f;

  // Set by the template.
  gui::Slider* slider = nullptr;
  gui::Text* playerScoreText = nullptr;
  gui::Text* opponentScoreText = nullptr;
  engine::Transform* opponentScore = nullptr;
  engine::Transform* versus = nullptr;
  engine::Transform* progressbarEnd = nullptr;

  static float Share(int playerScore, int opponentScore);
  static float OpponentScoreX(float progressbarEndX, float versusX) {
    return (progressbarEndX + versusX) / 2.0f - OpponentScoreOffset;
  }

  void Show(int playerScore, int opponentScore);
  // The opponent's score text at its place between the bar's end and the versus mark.
  void PlaceOpponentScore();
};

}  // namespace tilvane::live_events
