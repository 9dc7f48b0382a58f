/*
 * Builds the dialog panels in code and registers them as templates. RegisterDialogPanelTemplates
 * passes each path with its slot count to Register, which hands the resource system a builder that
 * runs BuildPanel on a given root. BuildPanel creates the widgets and stores their addresses in a
 * DialogPanelController, which later fills, shows and hides them.
 */
#include "meta/flow/tutorials/DialogPanelTemplates.h"

#include "meta/flow/tutorials/DialogPanelController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::meta {
namespace {

// Above the map and its popups, below the black screen and the loading screen.
constexpr int DialogSortingOrder = 600;

// Creates the children from back to front: backgrounds, tap overlay, figures with their plates,
// text box, skip button. Keep that order when adding widgets, since siblings that come later lie
// on top.
void BuildPanel(engine::GameObject& root, int slots) {
  using namespace gui::widgets;
  auto& panel = root.AddComponent<DialogPanelController>();
  // A screen of its own: a tap anywhere goes on, the line sits in a box along the bottom.
  panel.canvasGroups.push_back(&ScreenRoot(root, DialogSortingOrder));
  panel.firstOrderPrefabContainer = &Child(root, "FirstOrderBackground").transform();
  panel.secondOrderPrefabContainer = &Child(root, "SecondOrderBackground").transform();
  panel.thirdOrderPrefabContainer = &Child(root, "ThirdOrderBackground").transform();
  engine::GameObject& full = Child(root, "FullScreenBackground");
  panel.fullScreenBackground = &full.AddComponent<gui::Image>();
  // Both picture backgrounds start hidden; SetBackground turns on one of them if the panel data
  // asks for a picture.
  full.SetActive(false);
  engine::GameObject& framed = Child(root, "Background");
  panel.background = &framed.AddComponent<gui::Image>();
  framed.SetActive(false);
  engine::GameObject& overlay = Child(root, "Overlay");
  // Far larger than the 1080 by 1920 character area, so taps near the edges of taller or wider
  // screens still land on it.
  Place(overlay, {4000, 4000});
  Picture(overlay, "white", engine::Color{0, 0, 0, 0.25f}, true);
  panel.overlay = &overlay.AddComponent<gui::Button>();
  engine::GameObject& characters = Child(root, "Characters");
  Place(characters, {1080, 1920});
  // Even slots stand on the left and odd ones on the right. With four slots, 0 and 2 share x -300
  // while 1 and 3 share x 300, so the controller brings the talker to the front.
  for (int i = 0; i < slots; ++i) {
    engine::GameObject& slot = Child(characters, "Character");
    DialogCharacterUIComponents ui;
    ui.skeletonGraphic = &slot.AddComponent<anim::SkeletonAnimation>();
    slot.SetActive(false);
    Place(slot, {420, 560}, {i % 2 == 0 ? -300.0f : 300.0f, -300});
    // The plate and the pointer are children of the root, not of the figure. Hiding a figure
    // therefore leaves them as they are, and the controller switches all three separately.
    engine::GameObject& plate = Child(root, "NamePlate");
    Place(plate, {400, 90}, {i % 2 == 0 ? -250.0f : 250.0f, -520});
    Picture(plate, "header");
    ui.name = &plate.AddComponent<gui::Text>();
    ui.name->fontSize = 44;
    ui.name->alignment = gui::TextAnchor::MiddleCenter;
    ui.name->color = engine::Color::White();
    plate.SetActive(false);
    ui.nameGameObject = &plate;
    ui.talkingCharacterPointer = &Child(root, "TalkingPointer");
    Place(*ui.talkingCharacterPointer, {60, 60}, {i % 2 == 0 ? -250.0f : 250.0f, -590});
    ui.talkingCharacterPointer->SetActive(false);
    panel.characterComponents.push_back(ui);
  }
  engine::GameObject& box = Child(root, "DialogBox");
  Place(box, {1000, 300}, {0, -740});
  Picture(box, "popup_bg");
  panel.dialogText = &Label(box, "DialogText", 52, {920, 260}, {}, Ink);
  gui::Button& skip = PressButton(root, "SkipButton", "button_orange", {220, 100}, {400, 860});
  Label(skip.gameObject(), "Label", 44, {220, 100}, {}, engine::Color::White()).SetText("Skip");
  panel.skipButton = &skip;
}

void Register(const std::string& path, int slots, const char* name) {
  // An empty path means there is nothing to register, and a path that already has a template keeps
  // it.
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [slots](engine::GameObject& root) { BuildPanel(root, slots); }, name);
}

}  // namespace

void RegisterDialogPanelTemplates(const std::string& domesticPath, const std::string& foreignPath) {
  Register(domesticPath, DomesticDialogSlots, "DomesticDialogPanel");
  Register(foreignPath, ForeignDialogSlots, "ForeignDialogPanel");
}

}  // namespace tilvane::meta
