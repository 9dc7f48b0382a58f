/*
 * Gives the start and per-frame hooks empty bodies.
 */
#include "live_events/NLTicketManager.h"

namespace tilvane::live_events {

void NLTicketManager::Initialize() {}
void NLTicketManager::Tick() {}

}  // namespace tilvane::live_events
