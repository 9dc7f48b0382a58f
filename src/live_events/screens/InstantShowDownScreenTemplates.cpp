#include "live_events/screens/InstantShowDownScreenTemplates.h"

#include "live_events/screens/EventTemplateParts.h"
#include "app/config/UIPrefabs.h"
#include "live_events/screens/InstantShowDownButtonController.h"
#include "live_events/screens/InstantShowDownInfoPopupController.h"
#include "ui/kit/PopupUIController.h"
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

void BuildButton(GameObject& root) {
  root.AddComponent<gui::RectTransform>().sizeDelta = {150, 150};
  auto& button = root.AddComponent<InstantShowDownButtonController>();
  Picture(root, "circle", Color{0.55f, 0.2f, 0.25f, 1.0f}, true);
  button.button = &root.AddComponent<gui::Button>();
  GameObject& icon = Child(root, "Icon");
  Place(icon, {100, 100}, {0, 10});
  Picture(icon, "Board/CrownBox");
  EventCaption(root, "Label", 24, {150, 36}, {0, 56}, "instantShowdown.button", "Duel");
  auto place = [&root](const char* name, const char* sprite) {
    GameObject& object = Child(root, name);
    Place(object, {56, 56}, {52, 40});
    Picture(object, sprite);
    object.SetActive(false);
    return &object;
  };
  button.firstPlaceIcon = place("FirstPlace", "medal_gold");
  button.secondPlaceIcon = place("SecondPlace", "medal_silver");
  GameObject& result = Child(root, "ResultMode");
  Place(result, {130, 44}, {0, -62});
  Picture(result, "button_green");
  EventCaption(result, "Text", 26, {120, 40}, {}, "instantShowdown.result", "Result");
  result.SetActive(false);
  button.resultMode = &result;
  button.timerController = &EventTimer(root, {150, 40}, {0, -70}, 24);
  GameObject& collected = Child(root, "CollectedItems");
  Place(collected, {90, 50}, {-100, 30});
  Picture(collected, "pill", Color{0.3f, 0.75f, 0.3f, 1.0f});
  button.collectedItemsText = &Label(collected, "Text", 30, {90, 50}, {}, Color::White());
  button.collectedItemsCanvasGroup = &collected.AddComponent<gui::CanvasGroup>();
  collected.SetActive(false);
}

void BuildInfo(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  root.AddComponent<InstantShowDownInfoPopupController>();
  GameObject& panel = EventPopupFrame(root, ui, {800, 860});
  EventCaption(panel, "Title", 50, {640, 80}, {0, 350}, "instantShowdown.title", "Instant showdown");
  EventCaption(panel, "Rule1", 32, {700, 120}, {0, 180}, "instantShowdown.rule1", "Start a duel against another player.");
  EventCaption(panel, "Rule2", 32, {700, 120}, {0, 30}, "instantShowdown.rule2",
               "Explosives made in your won levels score points until the duel's time runs out.");
  EventCaption(panel, "Rule3", 32, {700, 120}, {0, -120}, "instantShowdown.rule3", "The higher score wins the chest.");
}

}  // namespace

void RegisterInstantShowDownScreenTemplates(const app::UIPrefabs& prefabs) {
  if (!engine::Resources::HasTemplate(InstantShowDownButtonPath))
    engine::Resources::RegisterTemplate(InstantShowDownButtonPath, BuildButton);
  if (!prefabs.instantShowDownInfoPopup.empty() && !engine::Resources::HasTemplate(prefabs.instantShowDownInfoPopup))
    engine::Resources::RegisterTemplate(prefabs.instantShowDownInfoPopup, BuildInfo);
}

}  // namespace tilvane::live_events
