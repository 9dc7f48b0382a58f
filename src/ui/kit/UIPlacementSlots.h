// The screen side of placement: a slot that a screen names by its place and the running promotions fill.
// The simple slot puts every element in one container; the paged slot makes one page of a horizontal slide
// panel per element, cloned from its page template, in priority order. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "app/config/OfferPlacementInfo.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class CanvasGroup;
class RectTransform;
}  // namespace tilvane::gui

namespace tilvane::ui {

class HorizontalSlidePanelController;
class UIPlacementManager;

class SimpleUIPlacementController final : public engine::Component, public di::IInjectable {
 public:
  // Set by the template.
  app::UIPlacement place = app::UIPlacement::None;
  engine::Transform* contentContainer = nullptr;
  bool setupOnStart = true;

  void Inject(di::Injector& in) override;
  // Fills the container once; false when it was already set up.
  bool Setup();
  // Removes what Setup made; false when nothing was set up.
  bool Clear();
  bool IsSetUp() const { return isSetUp; }
  const std::vector<gui::RectTransform*>& Items() const { return items; }

 protected:
  void Start() override;

 private:
  UIPlacementManager* placementManager = nullptr;
  bool isSetUp = false;
  std::vector<gui::RectTransform*> items;
};

// On the object of a horizontal slide panel: its pages are the place's elements. Pages are made from an object
// template (its root carries the page's canvas group) under the pages' parent, as the engine makes objects
// from templates rather than copying scene objects.
class HorizontalSlidePanelPlacementController final : public engine::Component, public di::IInjectable {
 public:
  // Set by the template.
  app::UIPlacement place = app::UIPlacement::None;
  std::string slideTemplate;
  engine::Transform* slidesParent = nullptr;

  void Inject(di::Injector& in) override;
  const std::vector<gui::CanvasGroup*>& Slides() const { return slides; }

 protected:
  void Start() override;

 private:
  UIPlacementManager* uiPlacementManager = nullptr;
  HorizontalSlidePanelController* slidePanelController = nullptr;
  std::vector<gui::CanvasGroup*> slides;
};

}  // namespace tilvane::ui
