/*
 * Fills a screen's slots with the elements the placement manager generates for their place. Both
 * controllers pass GenerateUI a callback that returns a parent: the simple slot answers with one
 * shared container, the paged slot with a page it has just made. The manager is an optional
 * injection, and without it a slot stays empty.
 */
#include "ui/kit/UIPlacementSlots.h"

#include <utility>

#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "ui/UIPlacementManager.h"
#include "ui/kit/HorizontalSlidePanelController.h"

namespace tilvane::ui {

void SimpleUIPlacementController::Inject(di::Injector& in) { in.Optional(placementManager); }

void SimpleUIPlacementController::Start() {
  if (setupOnStart) Setup();
}

bool SimpleUIPlacementController::Setup() {
  if (isSetUp) return false;
  engine::Transform* parent = contentContainer;
  if (placementManager != nullptr)
    items = placementManager->GenerateUI(place, [parent](const std::string&, int) { return std::pair{true, parent}; });
  // Set even without a manager, so a second Setup does nothing until Clear has run.
  isSetUp = true;
  return true;
}

bool SimpleUIPlacementController::Clear() {
  if (!isSetUp) return false;
  for (gui::RectTransform* item : items)
    if (item != nullptr && !item->gameObject().IsDestroying()) engine::Destroy(item->gameObject());
  // Items() must not keep pointers to destroyed elements, and the lowered flag lets Setup fill the
  // slot again.
  items.clear();
  isSetUp = false;
  return true;
}

void HorizontalSlidePanelPlacementController::Inject(di::Injector& in) { in.Optional(uiPlacementManager); }

void HorizontalSlidePanelPlacementController::Start() {
  slidePanelController = gameObject().GetComponent<HorizontalSlidePanelController>();
  // Past this test the page template is known to be registered, which the Instantiate in the
  // callback relies on.
  if (uiPlacementManager == nullptr || place == app::UIPlacement::None || slideTemplate.empty() ||
      !engine::Resources::HasTemplate(slideTemplate))
    return;
  engine::Transform* pagesParent = slidesParent != nullptr ? slidesParent : &transform();
  uiPlacementManager->GenerateUI(place, [this, pagesParent](const std::string&, int) {
    engine::GameObject& page = engine::Resources::Instantiate(slideTemplate, pagesParent);
    gui::CanvasGroup* group = page.GetComponent<gui::CanvasGroup>();
    // The panel takes its slides as canvas groups, so a page whose root has none gets one.
    if (group == nullptr) group = &page.AddComponent<gui::CanvasGroup>();
    slides.push_back(group);
    return std::pair{true, &page.transform()};
  });
  if (slidePanelController != nullptr) slidePanelController->SetSlides(slides);
}

}  // namespace tilvane::ui
