/*
 * Builds an event button's object tree in code and registers the builder under a resource path.
 * The builder adds the controller early and then stores the pictures, labels and group in its
 * fields as it creates them, so the controller needs no search for its parts. Afterwards the
 * controller writes the counts, drives the bar's fill and shows the pill.
 */
#include "live_events/screens/SmallEventScreenTemplates.h"

#include "live_events/screens/EventTemplateParts.h"
#include "live_events/screens/SuperBallButtonController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::live_events {

namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// The ball, its time above, the wins counted out of the wins needed on a bar below, and the wins just
// earned on a pill at its side.
void BuildSuperBallButton(GameObject& root) {
  root.AddComponent<gui::RectTransform>().sizeDelta = {150, 150};
  auto& button = root.AddComponent<SuperBallButtonController>();
  Picture(root, "circle", Color{0.25f, 0.2f, 0.55f, 1.0f}, true);
  button.button = &root.AddComponent<gui::Button>();
  GameObject& icon = Child(root, "Icon");
  Place(icon, {100, 100}, {0, 8});
  button.spriteRenderer = &Picture(icon, SuperBallButtonController::Sprite);
  GameObject& timer = Child(root, "Timer");
  Place(timer, {150, 36}, {0, 62});
  Picture(timer, "pill", Color{0, 0, 0, 0.55f});
  button.timerController = &Label(timer, "Time", 22, {150, 36}, {}, Color::White());
  GameObject& bar = Child(root, "Bar");
  Place(bar, {140, 30}, {0, -62});
  Picture(bar, "pill", Color{0.15f, 0.1f, 0.3f, 1.0f});
  GameObject& fill = Child(bar, "Fill");
  // Two units smaller than the bar on each side, so the bar's dark colour stays visible as a rim.
  Place(fill, {136, 26});
  gui::Image& fillImage = Picture(fill, "pill", Color{0.95f, 0.75f, 0.2f, 1.0f});
  fillImage.type = gui::Image::Type::Filled;
  fillImage.fillMethod = gui::Image::FillMethod::Horizontal;
  fillImage.fillAmount = 0.0f;
  button.slider = &fillImage;
  button.currentAmountText = &Label(bar, "Current", 22, {60, 30}, {-26, 0}, Color::White());
  Label(bar, "Slash", 22, {20, 30}, {0, 0}, Color::White()).SetText("/");
  button.totalAmountText = &Label(bar, "Total", 22, {60, 30}, {26, 0}, Color::White());
  GameObject& collected = Child(root, "CollectedItems");
  Place(collected, {80, 46}, {-100, 20});
  Picture(collected, "pill", Color{0.3f, 0.75f, 0.3f, 1.0f});
  button.collectiveItemCountText = &Label(collected, "Text", 28, {80, 46}, {}, Color::White());
  // Through the group the controller fades the pill and its number as one. The pill starts
  // inactive and is switched on just for the play of new wins.
  button.collectedItemsCanvasGroup = &collected.AddComponent<gui::CanvasGroup>();
  collected.SetActive(false);
}

}  // namespace

void RegisterSmallEventScreenTemplates() {
  // A repeated call finds the first registration and changes nothing.
  if (!engine::Resources::HasTemplate(SuperBallButtonPath))
    engine::Resources::RegisterTemplate(SuperBallButtonPath, BuildSuperBallButton);
}

}  // namespace tilvane::live_events
