// The keys of the progress parameters the cheat panel hands to a live event's manager with a forced run.
// Values are decimal integers, flags "True" or "False".
#pragma once

namespace tilvane::debug_panel {

struct DebuggerConstants {
  static constexpr const char* Step = "step";
  static constexpr const char* LastSubmittedStep = "lastSubmittedStep";
  static constexpr const char* LastRewardedStep = "lastRewardedStep";
  static constexpr const char* CollectedItems = "collectedItems";
  static constexpr const char* LastSubmittedCollectedItems = "lastSubmittedCollectedItems";
  static constexpr const char* IsPurchased = "isPurchased";
  // Read by the passes when present; no command writes it.
  static constexpr const char* PackNumber = "packNumber";
};

}  // namespace tilvane::debug_panel
