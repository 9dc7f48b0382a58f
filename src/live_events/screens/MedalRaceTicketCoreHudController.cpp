/*
 * Decides in Setup whether a level shows its medal-race tickets: it either writes the count or
 * destroys its own object.
 */
#include "live_events/screens/MedalRaceTicketCoreHudController.h"

#include "app/services/CoreMetaData.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"

namespace tilvane::live_events {

void MedalRaceTicketCoreHudController::Inject(di::Injector& in) { in.Optional(_medalRaceManager).Optional(_coreMetaData); }

bool MedalRaceTicketCoreHudController::Setup(app::LevelDifficulty difficulty) {
  // A missing service counts as no event, and the null checks come first because the calls after
  // them use both pointers.
  const bool shown = _medalRaceManager && _coreMetaData && _medalRaceManager->IsEventActive() &&
                     _medalRaceManager->IsEventActiveInContext(_coreMetaData->CoreLevelContext);
  if (!shown) {
    // After a false result the caller must not use the view again.
    engine::Destroy(gameObject());
    return false;
  }
  if (ticketText) ticketText->SetText(std::to_string(_medalRaceManager->CalculateMedalRaceTickets(difficulty, false, true)));
  return true;
}

}  // namespace tilvane::live_events
