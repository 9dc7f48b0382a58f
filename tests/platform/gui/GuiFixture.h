// A screen, an event system and a root canvas, with helpers that build widgets the way the game does.
#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "support/HarnessTest.h"

namespace tilvane::gui {

class GuiTest : public testing::HarnessTest {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(1080, 1920);
    engine::GameObject::Create("EventSystem").AddComponent<EventSystem>();
    canvas = &MakeCanvas("Canvas", 0);
  }
  void TearDown() override { engine::Screen::SetSize(720, 1280); }

  Canvas& MakeCanvas(const std::string& name, int sortingOrder, engine::Transform* parent = nullptr) {
    auto& go = engine::GameObject::Create(name, parent);
    auto& c = go.AddComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
  }
  // A rectangle of `size` whose centre sits `at` from the parent's centre.
  static RectTransform& MakeRect(const std::string& name, engine::Transform& parent, engine::Vector2 at, engine::Vector2 size) {
    auto& go = engine::GameObject::Create(name, &parent);
    auto& rt = go.AddComponent<RectTransform>();
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return rt;
  }
  static Button& MakeButton(const std::string& name, engine::Transform& parent, engine::Vector2 at = {},
                            engine::Vector2 size = {200, 100}) {
    RectTransform& rt = MakeRect(name, parent, at, size);
    rt.gameObject().AddComponent<Image>();
    return rt.gameObject().AddComponent<Button>();
  }
  engine::Transform& Root() { return canvas->transform(); }

  Canvas* canvas = nullptr;
};

}  // namespace tilvane::gui
