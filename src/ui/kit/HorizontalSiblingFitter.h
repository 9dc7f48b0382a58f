// Stretches its own rectangle between two siblings of variable width: three frames after it starts (and on
// SetSize) its x anchors leave room for the left sibling and leftOffset on one side and for the right
// sibling and rightOffset on the other. With revertSiblingsInForeign the foreign edition swaps the two.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class CoroutineHandler;
struct BuildConfigs;
}  // namespace tilvane::app
namespace tilvane::gui {
class RectTransform;
}

namespace tilvane::ui {

class HorizontalSiblingFitter final : public engine::Component, public di::IInjectable {
 public:
  gui::RectTransform* leftSibling = nullptr;
  gui::RectTransform* rightSibling = nullptr;
  bool revertSiblingsInForeign = false;
  float rightOffset = 0.0f;
  float leftOffset = 0.0f;

  void Inject(di::Injector& in) override;

  // Fits after delaySeconds seconds.
  void SetSize(float delaySeconds);
  void Fit();

 protected:
  void Start() override;

 private:
  app::CoroutineHandler* _coroutineHandler = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
};

}  // namespace tilvane::ui
