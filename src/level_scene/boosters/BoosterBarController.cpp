/*
 * Copies the template's overlay fields into one Views record during Awake. Injection must have run
 * by then, and the bar must already sit under its canvas, which is looked up through the parents.
 */
#include "level_scene/boosters/BoosterBarController.h"

#include "level_scene/BoosterUIHandler.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Canvas.h"

namespace tilvane::level {

void BoosterBarController::Inject(di::Injector& in) { in(_boosterUIHandler); }

void BoosterBarController::Awake() {
  BoosterUIHandler::Views views;
  views.blurImage = blurImage;
  views.boostersMask = boostersMask;
  views.coreCanvas = gameObject().GetComponentInParent<gui::Canvas>();
  views.descriptions = descriptions;
  views.selectedMarkers = selectedMarkers;
  _boosterUIHandler->SetViews(views);
}

}  // namespace tilvane::level
