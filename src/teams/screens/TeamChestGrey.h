// The greyed look of the team chest's views (a box or prize out of reach): a grey tint in place of a grey
// material.
#pragma once
#include "platform/gui/Graphic.h"

namespace tilvane::teams {

inline const engine::Color TeamChestGreyTint{0.55f, 0.55f, 0.55f, 1.0f};

inline void SetGrey(gui::Graphic& graphic, bool grey) { graphic.color = grey ? TeamChestGreyTint : engine::Color::White(); }

}  // namespace tilvane::teams
