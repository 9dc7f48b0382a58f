/*
 * Refuses every request by throwing, with the class's type name in the message, so Create never
 * returns a pointer.
 */
#include "live_events/LiveEventModuleFactory.h"

#include <stdexcept>
#include <string>

namespace tilvane::live_events {

LiveEventModule* LiveEventModuleFactory::Create(std::type_index moduleClass) {
  throw std::invalid_argument(std::string("[LiveEventModuleFactory]: no live-event module of class ") +
                              moduleClass.name());
}

}  // namespace tilvane::live_events
