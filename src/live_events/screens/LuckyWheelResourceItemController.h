// Marks a resource item on the lucky wheel with the resource it shows, for the wheel's tutorial and tests.
#pragma once
#include "app/config/ResourceType.h"
#include "platform/engine/Component.h"

namespace tilvane::live_events {

class LuckyWheelResourceItemController final : public engine::Component {
 public:
  app::ResourceType resourceType = app::ResourceType::None;
};

}  // namespace tilvane::live_events
