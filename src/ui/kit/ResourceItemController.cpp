/*
 * Fills a resource view from its injected kind, count and animation flag. SetupView does all the
 * filling, and Awake, Start and UpdateText go through it, so it has to be repeatable. The pop-in
 * is split in two: Awake shrinks the view to zero, and Start reads whatever scale it has by then
 * and grows it to that.
 */
#include "ui/kit/ResourceItemController.h"

#include <stdexcept>

#include "app/services/Utils.h"
#include "ui/kit/UIHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/ContentSizeFitterUpdater.h"
#include "ui/kit/ResourceAmountController.h"

namespace tilvane::ui {

using app::ResourceType;

void ResourceItemController::Inject(di::Injector& in) {
  in.Arg(_resourceType).Arg(_count).Arg(_hasAnimation);
  in.Optional(_uiHelper);
}

void ResourceItemController::Awake() {
  SetupView();
  // Zero also serves as a mark: if Start still finds it, nobody has sized the view in between.
  if (_hasAnimation) transform().SetLocalScale(engine::Vector3::Zero());
}

void ResourceItemController::Start() {
  SetupView();
  if (contentSizeFitterUpdater != nullptr) contentSizeFitterUpdater->UpdateLayoutInFrames(3);
  if (!_hasAnimation) return;
  // The screen that made the view may have sized it since; it grows to that size, or to its own.
  engine::Vector3 shown = transform().LocalScale();
  // A scale of 0.8 set since Awake stays the goal of the tween, while an untouched zero becomes
  // one; without this the view would grow from zero to zero and stay invisible.
  if (shown.x == 0.0f && shown.y == 0.0f) shown = engine::Vector3::One();
  transform().SetLocalScale(engine::Vector3::Zero());
  gui::DOScale(transform(), shown, animationConfig.Duration)
      .SetDelay(animationConfig.Delay)
      .SetEase(animationConfig.Easing);
}

void ResourceItemController::SetupView() {
  const bool infinite = ResourceAmountController::IsInfinite(_resourceType);
  if (resourceAmountController != nullptr) {
    // An origin of None never meets Setup's shop-purchase test, which keeps the coin multiple out.
    resourceAmountController->Setup(_resourceType, _count, SourceOrigin::None);
    resourceAmountController->gameObject().SetActive(!infinite);
  }
  if (image != nullptr && _uiHelper != nullptr) {
    // A kind the icon table does not know (a newer server's reward) keeps the template's icon.
    try {
      image->sprite = _uiHelper->GetResourceTypeSprite(_resourceType);
    } catch (const std::out_of_range&) {
    }
  }
  if (minutesText != nullptr) minutesText->SetText(app::Utils::GetInfiniteAmountText(_count));
  if (infiniteRibbon != nullptr) infiniteRibbon->SetActive(infinite);
  if (extraMoveBoosterText != nullptr) extraMoveBoosterText->SetActive(_resourceType == ResourceType::ExtraMoveBooster);
}

// A later UpdateText switches the count, ribbon and caption on again as the kind requires, but it
// does not reactivate the objects in `texts` or the one holding minutesText.
void ResourceItemController::HideTexts() {
  for (engine::GameObject* text : texts)
    if (text != nullptr) text->SetActive(false);
  if (minutesText != nullptr) minutesText->gameObject().SetActive(false);
  if (resourceAmountController != nullptr) resourceAmountController->gameObject().SetActive(false);
  if (extraMoveBoosterText != nullptr) extraMoveBoosterText->SetActive(false);
  if (infiniteRibbon != nullptr) infiniteRibbon->SetActive(false);
}

}  // namespace tilvane::ui
