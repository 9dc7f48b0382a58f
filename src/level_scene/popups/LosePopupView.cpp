/*
 * Fills the lose popup's widgets from values its caller passes in. The three methods don't depend
 * on one another. A text, container or buy button the template left null is skipped, so a layout
 * may leave parts out. The only state changed here is the flag that limits the badges to one
 * build.
 */
#include "level_scene/popups/LosePopupView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::level {

void LosePopupView::BuildRemainedTargets(const std::vector<RemainedTargetData>& targets,
                                         const RemainedTargetItemController::Factories& factories,
                                         const ui::UIHelper* uiHelper) {
  if (remainedTargetsContainer == nullptr) return;
  RemainedTargetItemController::Build(*remainedTargetsContainer,
                                      RemainedTargetItemController::FactoryFor(factories, remainedTargetLayout), targets,
                                      uiHelper);
}

void LosePopupView::BuildBadges(const std::vector<std::pair<board::ExplosionType, int>>& pieces,
                                const ui::UIHelper* uiHelper) {
  if (_badgesBuilt) return;
  // Set before the container check, so a first call without a container also uses up the single
  // build.
  _badgesBuilt = true;
  if (badgesContainer == nullptr) return;
  using namespace gui::widgets;
  for (const auto& [type, count] : pieces) {
    // The plus sign and then the badge go first: each type's badge leads its plus sign.
    engine::GameObject& plus = Child(badgesContainer->gameObject(), "Plus");
    Place(plus, {50, 50});
    Label(plus, "Label", 44, {50, 50}, {}).SetText("+");
    // With pieces A then B, the first pass gives badge A, plus, and the second gives badge B,
    // plus, badge A, plus. Swapping the two SetAsFirstSibling calls would put each plus ahead of
    // its own badge.
    plus.transform().SetAsFirstSibling();
    engine::GameObject& badge = Child(badgesContainer->gameObject(), "ItemBadge");
    Place(badge, {110, 110});
    Picture(badge, uiHelper != nullptr ? uiHelper->GetExplosiveItemSprite(type) : std::string());
    Label(badge, "Count", 36, {60, 50}, {35, -35}).SetText(std::to_string(count));
    badge.transform().SetLocalScale(engine::Vector3{BadgeScale, BadgeScale, BadgeScale});
    badge.transform().SetAsFirstSibling();
  }
}

void LosePopupView::ShowOffer(const std::string& extraItems, int price, bool hasBooster) {
  if (extraItemsText != nullptr) extraItemsText->SetText(extraItems);
  if (priceText != nullptr) priceText->SetText(std::to_string(price));
  // The two buy buttons get opposite states, so a layout that has both never shows them together.
  if (normalBuyButton != nullptr) normalBuyButton->SetActive(!hasBooster);
  if (boosterBuyButton != nullptr) boosterBuyButton->SetActive(hasBooster);
}

}  // namespace tilvane::level
