// One button of the variations popup: the look's icon, a highlight for the look now chosen and a golden
// frame for extra looks. Made by its factory from its VariationButtonData; a press reports the data to the
// popup named in it.
#pragma once
#include "meta/map/objects/ObjectTransformationController.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::gui {
class Button;
class Image;
}  // namespace tilvane::gui

namespace tilvane::meta {

class ObjectVariationButtonController final : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<ObjectVariationButtonController*, VariationButtonData> {};

  void Inject(di::Injector& in);

  // Set by the template; each may be absent.
  gui::Image* iconImage = nullptr;
  engine::GameObject* iconHighlight = nullptr;
  engine::GameObject* goldenFrame = nullptr;
  gui::Button* button = nullptr;

  // Shows the icon and wires the press; the popup calls it once, after placing the button.
  void Setup();
  void SetHighlightActiveness(bool active);
  void SetGoldenFrameActiveness(bool active);
  gui::Button* GetButton() const { return button; }
  const VariationButtonData& Data() const { return _buttonData; }

 private:
  VariationButtonData _buttonData;
  bool _isSetUp = false;
};

// A button with the data it was made from, in the popup's creation order.
struct ObjectVariationButtonData {
  ObjectVariationButtonController* variationButtonController = nullptr;
  VariationButtonData variationButtonData;
};

}  // namespace tilvane::meta
