/*
 * Decides whether the duel message applies and, when run, creates it through the factory. On
 * success the created message disposes the queue's entry itself when it finishes; only a failed
 * creation is disposed here.
 */
#include "level_scene/hud/InstantShowDownCoreMessageHandler.h"

#include "app/services/CoreMetaData.h"
#include "level_scene/CoreMessageExhibitionsManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "platform/di/Injector.h"
#include "storage/InstantShowDownData.h"

namespace tilvane::level {

void InstantShowDownCoreMessageHandler::Inject(di::Injector& in) {
  in.Optional(_manager).Optional(_coreMetaData).Optional(_factory).Optional(_messages);
}

bool InstantShowDownCoreMessageHandler::CheckCondition() const {
  // The null checks come first because every dependency is optional; a scene without the event's
  // manager just gets false.
  if (_manager == nullptr || _coreMetaData == nullptr || !_manager->IsEventActive()) return false;
  if (!_manager->IsEventActiveInContext(_coreMetaData->CoreLevelContext)) return false;
  return _manager->GetGameState() == storage::InstantShowDownGameMode::InCompetition;
}

void InstantShowDownCoreMessageHandler::Execute() {
  // A message that cannot be shown must not hold up the ones after it.
  if (_factory == nullptr || _factory->Create() == nullptr)
    if (_messages) _messages->Dispose();
}

}  // namespace tilvane::level
