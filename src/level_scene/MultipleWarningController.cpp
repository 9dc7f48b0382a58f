/*
 * Turns the entity's ordered items into lines under the container and words the description from
 * that same ordered list, so text and lines agree.
 */
#include "level_scene/MultipleWarningController.h"

#include "level_scene/WarningEntities.h"
#include "level_scene/WarningItemData.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

namespace tilvane::level {

void WarningItemController::Setup(const WarningItemData& item) {
  if (image != nullptr) image->sprite = item.iconSprite;
  // The count is written even for a crossed item, but its text is then hidden and the cross shown
  // instead.
  if (text != nullptr) {
    text->SetText(std::to_string(item.count));
    text->gameObject().SetActive(!item.hasCross);
  }
  if (crossImage != nullptr) crossImage->gameObject().SetActive(item.hasCross);
}

void MultipleWarningController::Inject(di::Injector& in) {
  BaseWarningController::Inject(in);
  in(_entity)(_itemFactory);
}

void MultipleWarningController::SetupWarning() {
  const std::vector<WarningItemData> items = OrderMultipleWarningItems(_entity->Items());
  for (const WarningItemData& item : items) {
    WarningItemController* line = _itemFactory->Create();
    if (itemsContainer != nullptr) line->transform().SetParent(itemsContainer, false);
    // Scale and position are local, so they are set after the parenting; x and y are kept and only
    // the depth is flattened to 0.
    line->transform().SetLocalScale(engine::Vector3::One());
    engine::Vector3 at = line->transform().LocalPosition();
    at.z = 0;
    line->transform().SetLocalPosition(at);
    line->Setup(item);
    _lines.push_back(line);
  }
  if (descriptionText != nullptr) descriptionText->SetText(DescribeMultipleWarning(items, _entity->Texts()));
}

}  // namespace tilvane::level
