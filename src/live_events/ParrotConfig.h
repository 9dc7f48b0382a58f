// The parrot event's tuning as a level uses it: how long the parrot's entrance plays before its pieces land.
#pragma once
namespace tilvane::live_events {

struct ParrotConfig {
  // Seconds from the start of the entrance animation to the planting of the step's pieces.
  float itemGenerationDelay = 1.5f;
};

}  // namespace tilvane::live_events
