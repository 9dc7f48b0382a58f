/*
 * Fills the label once on Awake from the injected reward, then follows the bone in LateUpdate.
 */
#include "ui/kit/RewardItemController.h"

#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::ui {

void RewardItemController::Inject(di::Injector& in) {
  in.Arg(_shopItem).Arg(_boneToFollow);
  in.Optional(_uiHelper);
}

void RewardItemController::Awake() {
  if (_boneToFollow != nullptr) transform().SetParent(_boneToFollow, false);
  if (image != nullptr && _uiHelper != nullptr) {
    // A kind without a sprite keeps the template's picture; other exceptions pass through.
    try {
      image->sprite = _uiHelper->GetResourceTypeSprite(_shopItem.ResourceType);
    } catch (const std::out_of_range&) {
    }
  }
  if (countText != nullptr) countText->SetText(std::to_string(_shopItem.Count));
  const bool infiniteLife = _shopItem.ResourceType == app::ResourceType::InfiniteLife;
  if (xText != nullptr) xText->SetActive(!infiniteLife);
  if (minutesText != nullptr) minutesText->SetActive(infiniteLife);
}

// Runs after the frame's updates, so the label follows the bone's latest pose. The scale is
// written anew each time: change the scale field, since a local scale set elsewhere is
// overwritten. Without a bone the label stays put.
void RewardItemController::LateUpdate() {
  if (_boneToFollow == nullptr) return;
  engine::Vector3 p = _boneToFollow->Position();
  p.z = 0.0f;
  transform().SetPosition(p);
  transform().SetLocalScale({scale, scale, scale});
}

}  // namespace tilvane::ui
