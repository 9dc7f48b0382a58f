/*
 * Fills a reward card once, in Awake, from the item injected into it, and lets the popup swap its
 * background afterwards through SetCard.
 */
#include "live_events/screens/SeasonPassRewardCardController.h"

#include "app/services/Utils.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::live_events {

void SeasonPassRewardCardController::Inject(di::Injector& in) { in.Arg(_rewardItem).Optional(_uiHelper); }

void SeasonPassRewardCardController::Awake() {
  using R = app::ResourceType;
  // The four infinite resources swap the plain count for the ribbon; the texts are set in either
  // case, and only what is active differs.
  const R type = _rewardItem.ResourceType;
  const bool infinite = type == R::InfiniteLife || type == R::InfiniteRainbow || type == R::InfiniteBombBlaster ||
                        type == R::InfiniteDoubleRocket;
  if (infiniteRibbon) infiniteRibbon->SetActive(infinite);
  if (amountText) {
    amountText->gameObject().SetActive(!infinite);
    amountText->SetText(std::to_string(_rewardItem.Count));
  }
  if (infiniteAmount) infiniteAmount->SetText(app::Utils::GetInfiniteAmountText(_rewardItem.Count));
  // A reward of type None keeps the picture from the layout.
  if (itemImage && _uiHelper && type != R::None) itemImage->sprite = _uiHelper->GetResourceTypeSprite(type, false);
  if (extraMoveNumber) extraMoveNumber->SetActive(type == R::ExtraMoveBooster);
}

void SeasonPassRewardCardController::SetCard(const std::string& cardSprite) {
  // An empty name leaves the current background in place.
  if (cardImage && !cardSprite.empty()) cardImage->sprite = cardSprite;
}

}  // namespace tilvane::live_events
