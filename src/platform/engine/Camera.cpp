#include "platform/engine/Camera.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/InstanceList.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace tilvane::engine {
namespace {
int g_width = 720;
int g_height = 1280;
int g_sleepTimeout = Screen::SystemSetting;
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
void Screen::SetSize(int width, int height) {
  g_width = width > 0 ? width : 1;
  g_height = height > 0 ? height : 1;
}

int Screen::SleepTimeout() { return g_sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { g_sleepTimeout = timeout; }

// Asked for the main camera many times a frame, the engine looks among the cameras alone.
Camera::Camera() { InstanceList<Camera>::Add(this); }

Camera::~Camera() { InstanceList<Camera>::Remove(this); }

Camera* Camera::Main() {
  if (!Engine::HasCurrent()) return nullptr;
  // Asked every frame: the list keeps its storage between calls.
  thread_local std::vector<Camera*> cameras;
  Engine::Current().FindObjectsAmong(InstanceList<Camera>::All(), cameras);
  for (Camera* c : cameras)
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return cameras.empty() ? nullptr : cameras.front();
}

float Camera::Aspect() const { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

float Camera::UnitsPerPixel() const { return 2.0f * orthographicSize / static_cast<float>(Screen::Height()); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 eye = transform().Position();
  const float upp = UnitsPerPixel();
  return {eye.x + (screen.x - Screen::Width() * 0.5f) * upp, eye.y + (screen.y - Screen::Height() * 0.5f) * upp, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 eye = transform().Position();
  const float upp = UnitsPerPixel();
  return {(world.x - eye.x) / upp + Screen::Width() * 0.5f, (world.y - eye.y) / upp + Screen::Height() * 0.5f, world.z};
}

}  // namespace tilvane::engine
