#include "level_scene/InstantShowDownWarningController.h"

#include <string>

#include "board/model/core/CollectiveItemsData.h"
#include "board/model/core/SessionDataContainer.h"
#include "live_events/InstantShowDownManager.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"

namespace tilvane::level {

void InstantShowDownWarningController::Inject(di::Injector& in) {
  BaseWarningController::Inject(in);
  in(_manager)(_sessionDataContainer);
}

void InstantShowDownWarningController::SetupWarning() {
  if (explosivesText == nullptr) return;
  live_events::CollectedPieces explosives;
  for (const auto& [kind, amount] : _sessionDataContainer->GetData<board::CollectiveItemsData>().NumberOfCollectedExplosives) {
    explosives.emplace(static_cast<std::int32_t>(kind), amount);
  }
  explosivesText->SetText(std::to_string(_manager->CountExplosives(explosives)));
}

}  // namespace tilvane::level
