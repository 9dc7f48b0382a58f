// Whether a window can be opened here.
#pragma once

namespace tilvane::render {

// A display is named (DISPLAY or WAYLAND_DISPLAY) and SDL's video starts on it.
bool HasDisplay();

}  // namespace tilvane::render
