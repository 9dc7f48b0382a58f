/*
 * Builds simple scenes in code and gives their builders to the engine's scene list under fixed
 * names. The objects come into being when a builder runs, not in the registering code here.
 * BuildCanvas makes the common part, and BuildTitled goes on through Label and Place to add the
 * text. RegisterPlaceholderScenes asks for the current engine, so one must be in force before it
 * is called.
 */
#include "driver/PlaceholderScenes.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace tilvane::driver {
namespace {

using engine::GameObject;

gui::RectTransform& Place(GameObject& go, engine::Vector2 size, engine::Vector2 at) {
  auto& rect = go.AddComponent<gui::RectTransform>();
  rect.sizeDelta = size;
  rect.anchoredPosition = at;
  return rect;
}

gui::Text& Label(GameObject& parent, const char* name, const std::string& text, int size, engine::Vector2 box, engine::Vector2 at) {
  auto& go = GameObject::Create(name, &parent.transform());
  Place(go, box, at);
  auto& label = go.AddComponent<gui::Text>();
  label.fontSize = size;
  label.alignment = gui::TextAnchor::MiddleCenter;
  label.color = engine::Color::White();
  // The title takes no part in raycasts, so it cannot take a press from a widget that lies under
  // its box.
  label.raycastTarget = false;
  label.SetText(text);
  return label;
}

GameObject& BuildCanvas() {
  auto& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();

  GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();

  auto& canvasObject = GameObject::Create("Canvas");
  canvasObject.AddComponent<gui::RectTransform>();
  canvasObject.AddComponent<gui::Canvas>();
  canvasObject.AddComponent<gui::CanvasScaler>();
  return canvasObject;
}

void BuildTitled(const char* title) { Label(BuildCanvas(), "Title", title, 96, {900, 200}, {0, 400}); }

// The map shows through: its heads-up display (with the play button) comes with the map scene's context.
void BuildMainWorld(engine::Scene&) { BuildCanvas(); }

}  // namespace

void RegisterPlaceholderScenes() {
  auto& scenes = engine::Engine::Current().Scenes();
  scenes.RegisterScene("MainWorld", BuildMainWorld);
  // The pointer is captured by value: it points to a string literal, which lives as long as the
  // program, so the builder can run long after this loop has ended.
  for (const char* name : {"CoreGame", "FashionGame"})
    scenes.RegisterScene(name, [name](engine::Scene&) { BuildTitled(name); });
}

}  // namespace tilvane::driver
