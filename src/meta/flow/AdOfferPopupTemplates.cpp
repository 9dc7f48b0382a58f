/*
 * Builds the two advert offer popups in code and registers the builders as templates. Each builder
 * makes the titled frame, adds the controller, then fills the panel with a picture, a description
 * and the shared watch button. It leaves pointers to the parts in the controller's public fields,
 * which the controller's Start reads to wire the click and, for the free life, to write the text.
 */
#include "meta/flow/AdOfferPopupTemplates.h"

#include "meta/flow/AdOfferPopups.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/TitledPopupFrame.h"

namespace tilvane::meta {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Falls back to the root when there is no child named "Panel", so the builders have a parent in
// either case.
GameObject& Panel(GameObject& root) {
  engine::Transform* panel = root.transform().Find("Panel");
  return panel != nullptr ? panel->gameObject() : root;
}

// Shared by both popups. It only builds the button; the click is connected later by the controller
// that receives the returned reference.
gui::Button& WatchButton(GameObject& panel) {
  gui::Button& watch = PressButton(panel, "WatchButton", "button_green", {380, 110}, {0, -220});
  GameObject& icon = Child(watch.gameObject(), "Video");
  Place(icon, {70, 70}, {-130, 0});
  Picture(icon, "Hud/Video");
  gui::Text& label = Label(watch.gameObject(), "Label", 42, {260, 110}, {40, 0}, Color::White());
  label.SetText("Watch");
  ui::LocalizedLabel::Attach(label, "advert.watch");
  return watch;
}

void FreeLifeAdPopup(GameObject& root) {
  // The frame comes first because Panel looks for its child by name right afterwards.
  ui::BuildTitledPopupFrame(root, "popup.freeLife", "Free life");
  auto& popup = root.AddComponent<FreeLifeAdPopupController>();
  GameObject& panel = Panel(root);
  GameObject& heart = Child(panel, "Heart");
  Place(heart, {180, 160}, {0, 70});
  Picture(heart, "sprites/normalLife");
  // Left without text here: the sentence contains the number of lives, which the controller looks
  // up and inserts in Start.
  popup.descriptionText = &Label(panel, "Description", 38, {760, 100}, {0, -80});
  popup.descriptionString.tableEntryReference.key = "advert.freeLifeDescription";
  popup.descriptionString.defaultValue = "Watch a short video and get {0} free lives!";
  popup.watchButton = &WatchButton(panel);
}

void RainbowAdPopup(GameObject& root) {
  ui::BuildTitledPopupFrame(root, "popup.freeRainbow", "Free Rainbow");
  auto& popup = root.AddComponent<RainbowAdPopupController>();
  GameObject& panel = Panel(root);
  GameObject& rainbow = Child(panel, "Rainbow");
  Place(rainbow, {180, 180}, {0, 70});
  Picture(rainbow, "sprites/Rainbow");
  gui::Text& text = Label(panel, "Description", 38, {760, 100}, {0, -80});
  text.SetText("Watch a short video and start the level with a rainbow!");
  // This description takes no argument, so a localised label is enough and the controller needs no
  // pointer to it.
  ui::LocalizedLabel::Attach(text, "advert.freeRainbowDescription");
  popup.watchButton = &WatchButton(panel);
}

}  // namespace

// An empty path registers nothing, and a path that already has a template keeps it, so a repeated
// call changes nothing. The two paths are handled independently.
void RegisterAdOfferPopupTemplates(const std::string& freeLifePath, const std::string& rainbowPath) {
  if (!freeLifePath.empty() && !engine::Resources::HasTemplate(freeLifePath))
    engine::Resources::RegisterTemplate(freeLifePath, FreeLifeAdPopup, "FreeLifeAdPopup");
  if (!rainbowPath.empty() && !engine::Resources::HasTemplate(rainbowPath))
    engine::Resources::RegisterTemplate(rainbowPath, RainbowAdPopup, "RainbowAdPopup");
}

}  // namespace tilvane::meta
