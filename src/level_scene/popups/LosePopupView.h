// The lose popup's content: the goals still missing, the extra-move offer with its pieces' badges and its text,
// the price, and the buy and give-up buttons. It shows what its controller tells it; the offer, the purchase and
// the loss are the controller's.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "board/model/data/ExplosionType.h"
#include "level_scene/popups/RemainedTargetItemController.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIHelper;
}

namespace tilvane::level {

class LosePopupView final : public engine::Component {
 public:
  static constexpr float BadgeScale = 0.8f;

  // Set by the template.
  engine::Transform* remainedTargetsContainer = nullptr;
  std::string remainedTargetLayout = "WithoutTotal";  // the missing-goal icons' layout id
  gui::Text* priceText = nullptr;
  gui::Button* buyMovesButton = nullptr;
  gui::Button* giveUpButton = nullptr;
  gui::Text* extraItemsText = nullptr;
  engine::Transform* badgesContainer = nullptr;
  engine::GameObject* normalBuyButton = nullptr;
  engine::GameObject* boosterBuyButton = nullptr;
  std::string movesWord = "Moves";

  // One icon per missing goal, in order, made by the factory of the view's layout.
  void BuildRemainedTargets(const std::vector<RemainedTargetData>& targets,
                            const RemainedTargetItemController::Factories& factories, const ui::UIHelper* uiHelper);
  // The offer's pieces, once per popup: for each type a plus sign and the type's badge with its count, each
  // placed first, so the first type ends up last. Later calls do nothing.
  void BuildBadges(const std::vector<std::pair<board::ExplosionType, int>>& pieces, const ui::UIHelper* uiHelper);
  bool AreBadgesBuilt() const { return _badgesBuilt; }
  // The offer's text and price, and the buy button for a player with or without an extra-move booster.
  void ShowOffer(const std::string& extraItems, int price, bool hasBooster);

 private:
  bool _badgesBuilt = false;
};

}  // namespace tilvane::level
