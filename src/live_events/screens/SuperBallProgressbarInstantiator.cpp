/*
 * Start turns the manager's win target into local positions through LinePositions and makes one
 * object per position, kept in _lines. The manager must be injected before Start, which uses it
 * directly.
 */
#include "live_events/screens/SuperBallProgressbarInstantiator.h"

#include "live_events/super_ball/SuperBallManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/RectTransform.h"
#include "platform/engine/Transform.h"

namespace tilvane::live_events {

void SuperBallProgressbarInstantiator::Inject(di::Injector& in) { in(_superBallManager); }

std::vector<engine::Vector3> SuperBallProgressbarInstantiator::LinePositions(int winCountToActivate,
                                                                             engine::Vector3 start,
                                                                             engine::Vector3 end) {
  // Zero and negative targets leave here too, before the subtraction below could become a huge
  // unsigned size.
  if (winCountToActivate < 2) return {start};
  std::vector<engine::Vector3> positions;
  positions.reserve(static_cast<std::size_t>(winCountToActivate - 1));
  for (int k = 1; k < winCountToActivate; ++k) {
    // With 4 wins and a bar from x = 0 to x = 100, t is 0.25, 0.5 and 0.75, so the lines stand at
    // 25, 50 and 75 and the two ends get none.
    const float t = static_cast<float>(k) / static_cast<float>(winCountToActivate);
    positions.push_back(start + (end - start) * t);
  }
  return positions;
}

void SuperBallProgressbarInstantiator::Start() {
  engine::Transform* parent = container != nullptr ? container : &transform();
  for (const engine::Vector3& position :
       LinePositions(_superBallManager->WinCountToActivate(), startPosition, endPosition)) {
    engine::GameObject* line = dividerLine.empty() ? nullptr : engine::Resources::TryInstantiate(dividerLine, parent);
    // A template that cannot be made is replaced by a plain object, so the number of lines still
    // matches the positions.
    if (line == nullptr) line = &engine::GameObject::Create("DividerLine", parent);
    line->transform().SetLocalPosition(position);
    // A laid-out line takes its place from its anchors.
    if (auto* rect = line->GetComponent<gui::RectTransform>()) rect->anchoredPosition = {position.x, position.y};
    _lines.push_back(line);
  }
}

}  // namespace tilvane::live_events
