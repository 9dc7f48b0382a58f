// The combined warning card: one line per running event that a loss would cost, crossed lines first and at
// most five, each its event's icon with the count or a cross; below them the description worded from the
// lines' texts.
#pragma once
#include <vector>

#include "level_scene/BaseWarningController.h"
#include "platform/di/PlaceholderFactory.h"

namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui

namespace tilvane::level {

class MultipleWarningEntity;
struct WarningItemData;

class WarningItemController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<WarningItemController*> {};

  // Set by the template.
  gui::Image* image = nullptr;
  gui::Text* text = nullptr;
  gui::Image* crossImage = nullptr;

  void Setup(const WarningItemData& item);
};

class MultipleWarningController : public BaseWarningController {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  engine::Transform* itemsContainer = nullptr;
  gui::Text* descriptionText = nullptr;

  const std::vector<WarningItemController*>& Lines() const { return _lines; }

 protected:
  void SetupWarning() override;

 private:
  MultipleWarningEntity* _entity = nullptr;
  WarningItemController::Factory* _itemFactory = nullptr;
  std::vector<WarningItemController*> _lines;
};

}  // namespace tilvane::level
