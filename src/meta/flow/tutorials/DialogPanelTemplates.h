// The two editions' dialog panels, registered under the paths UIPrefabs names: the domestic panel with three
// character slots, the foreign one with four; both with a tap-anywhere overlay, a skip button, the line's
// text, two background images and three layers for background objects. Registering again does nothing.
#pragma once
#include <string>

namespace tilvane::meta {

constexpr int DomesticDialogSlots = 3;
constexpr int ForeignDialogSlots = 4;

void RegisterDialogPanelTemplates(const std::string& domesticPath, const std::string& foreignPath);

}  // namespace tilvane::meta
