/*
 * Fills one resource badge from a kind and an amount, then can send it flying to a point.
 * SetItemData decides once whether the kind is infinite and switches the count and the ribbon from
 * that one answer. Each widget is tested for null, so a template may leave out any of them.
 */
#include "ui/kit/StaticResourceItemController.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "app/services/Utils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/ResourceAmountController.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::ui {

void StaticResourceItemController::Inject(di::Injector& in) { in.Optional(_uiHelper); }

// Can be called again for another kind: the switched widgets are set both ways, so nothing of them
// lingers from the previous kind.
void StaticResourceItemController::SetItemData(app::ResourceType resourceType, int amount) {
  _type = resourceType;
  if (image != nullptr && _uiHelper != nullptr) {
    // A kind the icon table does not know keeps the template's icon.
    try {
      image->sprite = _uiHelper->GetResourceTypeSprite(resourceType);
    } catch (const std::out_of_range&) {
    }
  }
  const bool infinite = ResourceAmountController::IsInfinite(resourceType);
  // The text is written even when it is about to be hidden. An amount of 5 writes "x5", and an
  // infinite kind then hides it and shows the ribbon instead.
  if (countText != nullptr) {
    countText->SetText("x" + std::to_string(amount));
    countText->gameObject().SetActive(!infinite);
  }
  if (minutesText != nullptr) minutesText->SetText(std::to_string(amount));
  if (infiniteRibbonMinutesText != nullptr) infiniteRibbonMinutesText->SetText(app::Utils::GetInfiniteAmountText(amount));
  if (infiniteRibbon != nullptr) infiniteRibbon->SetActive(infinite);
  if (extraMoveBoosterText != nullptr) extraMoveBoosterText->SetActive(resourceType == app::ResourceType::ExtraMoveBooster);
}

void StaticResourceItemController::MoveItem(engine::Vector3 targetPosition, float targetScale,
                                            const board::AnimationConfig& config, std::function<void()> onComplete) {
  gui::DOScale(transform(), targetScale, config.Duration).SetEase(config.Easing);
  // Scale and move share one duration, so the move alone reports the end. The callback may be
  // empty, and calling an empty std::function would throw, hence the test.
  gui::DOMove(transform(), targetPosition, config.Duration).SetEase(config.Easing).OnComplete([done = std::move(onComplete)] {
    if (done) done();
  });
}

}  // namespace tilvane::ui
