/*
 * Checks the environment first, where an empty variable counts as unset, then starts SDL's video
 * and quits it again to balance the start.
 */
#include "platform/render/Display.h"

#include <SDL.h>

#include <cstdlib>

namespace tilvane::render {

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

}  // namespace tilvane::render
