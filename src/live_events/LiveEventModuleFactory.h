// Makes the live-event module of the class it is asked for. The module classes register here as the live
// events arrive; until then every request is refused.
#pragma once
#include <typeindex>

#include "live_events/LiveEventModule.h"
#include "platform/di/IFactory.h"

namespace tilvane::live_events {

class LiveEventModuleFactory : public di::IFactory<LiveEventModule*, std::type_index> {
 public:
  // Throws std::invalid_argument for a class that is not a known module.
  LiveEventModule* Create(std::type_index moduleClass) override;
};

}  // namespace tilvane::live_events
