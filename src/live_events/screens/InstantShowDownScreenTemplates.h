// The instant showdown's map button, built in code and registered under its own path (left as it is when a
// template is already registered there).
#pragma once

namespace tilvane::live_events {

inline constexpr const char* InstantShowDownButtonPath = "UI/InstantShowDownButton";

void RegisterInstantShowDownScreenTemplates();

}  // namespace tilvane::live_events
