// The heads-up parts that a won level's banner and bonus time change: the level-complete banner fades in and out,
// the goal panel gives way to the bonus-coin panel,
// the coin text counts up, the coin icon pulses as coins land, and the skip button offered after the win
// banner goes once the bonus time is skipped or over. The level scene binds one; a board without a heads-up
// display has none. Each part may be missing or already gone.
#pragma once
#include "platform/engine/Object.h"

namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Graphic;
class Text;
}  // namespace tilvane::gui

namespace tilvane::board_view {

struct BonusTimeHeadsUp {
  engine::Ref<engine::Transform> movesCountTransform;
  engine::Ref<gui::Button> skipButton;
  engine::Ref<engine::GameObject> targetItems;
  engine::Ref<engine::GameObject> bonusCoins;
  engine::Ref<gui::Text> bonusCoinsText;
  engine::Ref<engine::Transform> bonusCoinsIcon;
  engine::Ref<gui::Graphic> levelCompleteBanner;
};

}  // namespace tilvane::board_view
