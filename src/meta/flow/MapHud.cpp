#include "meta/flow/MapHud.h"

#include "meta/flow/MapHudBarController.h"
#include "meta/flow/TaskListButtonController.h"
#include "meta/map/tasklist/TaskListButtonProgressBarController.h"
#include "platform/gui/Slider.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::meta {
namespace {

using namespace gui::widgets;
using engine::GameObject;

void Bar(GameObject& root, di::DiContainer& container, const char* name, const char* tag, app::ResourceType resource,
         const char* icon, float x) {
  GameObject& bar = Child(root, name);
  auto& rect = Place(bar, {300, 100}, {x, -80});
  rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
  bar.SetTag(tag);
  Picture(bar, "panel");
  GameObject& iconObject = Child(bar, "Icon");
  Place(iconObject, {90, 90}, {-110, 0});
  Picture(iconObject, icon);
  auto& controller = bar.AddComponent<MapHudBarController>();
  controller.resource = resource;
  controller.amountText = &Label(bar, "Amount", 52, {180, 100}, {30, 0}, engine::Color::White());
  container.Inject(controller);
}

}  // namespace

void MapHud::Inject(di::Injector& in) { _container = &in.Container(); }

void MapHud::Initialize() {
  GameObject& root = GameObject::Create("MapHud");
  _root = engine::Ref<GameObject>(&root);
  ScreenRoot(root, SortingOrder);
  Bar(root, *_container, "StarBar", "star_bar", app::ResourceType::Star, "icon_star", -350);
  Bar(root, *_container, "CoinBar", "coin_bar", app::ResourceType::Coin, "icon_coin", 0);
  Bar(root, *_container, "LifeBar", "life_bar", app::ResourceType::Life, "sprites/normalLife", 350);

  gui::Button& button = PressButton(root, "TaskListButton", "button_green", {220, 220}, {-150, 150});
  auto& buttonRect = *button.gameObject().GetComponent<gui::RectTransform>();
  buttonRect.anchorMin = buttonRect.anchorMax = {1.0f, 0.0f};
  Label(button.gameObject(), "Label", 44, {220, 100}, {0, -60}, engine::Color::White()).SetText("Tasks");
  GameObject& clipboard = Child(button.gameObject(), "Icon");
  Place(clipboard, {110, 110}, {0, 30});
  Picture(clipboard, "icon_star");
  GameObject& badge = Child(button.gameObject(), "NotifBadge");
  Place(badge, {60, 60}, {85, 85});
  Picture(badge, "button_orange");
  Label(badge, "Mark", 44, {60, 60}, {}, engine::Color::White()).SetText("!");
  auto& controller = button.gameObject().AddComponent<TaskListButtonController>();
  controller.button = &button;
  controller.notifBadge = &badge;
  controller.shakerTransform = &button.transform();
  _container->Inject(controller);

  // The day's bar and number under the button.
  engine::Engine::ActivationBatch batch(engine::Engine::Current());
  GameObject& dayBar = Child(button.gameObject(), "DayBar");
  Place(dayBar, {220, 70}, {0, 150});
  auto& bar = dayBar.AddComponent<TaskListButtonProgressBarController>();
  GameObject& sliderObject = Child(dayBar, "Slider");
  Place(sliderObject, {200, 24}, {0, -18});
  Picture(sliderObject, "panel", engine::Color{0.3f, 0.22f, 0.15f, 1.0f});
  GameObject& fill = Child(sliderObject, "Fill");
  // The slider stretches its fill between its anchors: the fill adds no size of its own.
  auto& fillRect = Place(fill, {});
  fillRect.StretchToParent();
  Picture(fill, "panel", engine::Color{1.0f, 0.8f, 0.25f, 1.0f});
  auto& slider = sliderObject.AddComponent<gui::Slider>();
  slider.fillRect = &fillRect;
  slider.interactable = false;
  bar.slider = &slider;
  bar.progressPercentage = &Label(dayBar, "Percentage", 22, {200, 24}, {0, -18}, engine::Color::White());
  bar.dayNumberText = &Label(dayBar, "DayNumber", 30, {220, 36}, {0, 16}, engine::Color::White());
  _container->Inject(bar);
}

void MapHud::Dispose() {
  if (GameObject* root = _root.Get()) engine::Engine::Current().DestroyImmediate(*root);
  _root.Reset();
}

}  // namespace tilvane::meta
