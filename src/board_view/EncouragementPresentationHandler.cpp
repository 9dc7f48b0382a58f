/*
 * Turns each request into a record and, when the view can be made, one factory call. Factory and
 * prefabs are both optional, so the handler also works on a board without views.
 */
#include "board_view/EncouragementPresentationHandler.h"

#include "board/model/data/CoreGamePrefabs.h"
#include "platform/di/Injector.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void EncouragementPresentationHandler::Inject(di::Injector& in) { in.Optional(_encouragementFactory).Optional(_prefabs); }

// Without prefabs there is no template name to check, and the factory alone decides.
bool EncouragementPresentationHandler::CanShowView() const {
  // A board whose art has no praise view yet shows nothing rather than failing the move.
  return _encouragementFactory && (!_prefabs || engine::Resources::HasTemplate(_prefabs->encouragement));
}

void EncouragementPresentationHandler::ShowEncouragement(engine::Vector3 position, board::EncourageType type) {
  // Recorded before the check, so the list also holds requests that showed nothing.
  _shown.push_back({position, type});
  if (CanShowView()) _encouragementFactory->Create(type, position);
}

void EncouragementPresentationHandler::ShowEncouragement(board::EncourageType type) {
  _shown.push_back({std::nullopt, type});
  engine::Vector3 centre{};
  if (engine::Camera* camera = engine::Camera::Main()) {
    const engine::Vector3 at = camera->transform().Position();
    // The camera's own depth is dropped, putting the word on the z 0 plane.
    centre = {at.x, at.y, 0.0f};
  }
  if (CanShowView()) _encouragementFactory->Create(type, centre);
}

}  // namespace tilvane::board_view
