/*
 * Maps the event's current step to one of five jar pictures when the card is set up, and does
 * nothing if the template has no jar image.
 */
#include "level_scene/ParrotProgressionEventWarningController.h"

#include "app/config/Sprites.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "platform/di/Injector.h"
#include "platform/gui/Image.h"

namespace tilvane::level {

void ParrotProgressionEventWarningController::Inject(di::Injector& in) {
  BaseWarningController::Inject(in);
  in(_parrotEventManager)(_sprites);
}

void ParrotProgressionEventWarningController::SetupWarning() {
  if (jarImage == nullptr) return;
  const app::Sprites& s = *_sprites;
  // Steps 2 to 5 have their own pictures; step 1 and any value outside the range, such as 0 or 6,
  // show the first jar.
  switch (_parrotEventManager->CurrentStep()) {
    case 2: jarImage->sprite = s.ParrotProgressionEventJar2; break;
    case 3: jarImage->sprite = s.ParrotProgressionEventJar3; break;
    case 4: jarImage->sprite = s.ParrotProgressionEventJar4; break;
    case 5: jarImage->sprite = s.ParrotProgressionEventJar5; break;
    default: jarImage->sprite = s.ParrotProgressionEventJar1; break;
  }
}

}  // namespace tilvane::level
