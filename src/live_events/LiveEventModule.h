// A part of a live event's presentation (hud button, scenario, popup, info popup, placement, leaderboard).
// Modules are made by class through the factory.
#pragma once
#include <typeindex>

#include "platform/di/PlaceholderFactory.h"

namespace tilvane::live_events {

class LiveEventModule {
 public:
  class Factory : public di::PlaceholderFactory<LiveEventModule*, std::type_index> {};
  virtual ~LiveEventModule() = default;
};

}  // namespace tilvane::live_events
