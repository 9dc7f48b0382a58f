#include "meta/flow/tutorials/DialogPanelTemplates.h"

#include "meta/flow/tutorials/DialogPanelController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::meta {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Above the popups, below a task's black screen and calendar.
constexpr int DialogSortingOrder = 600;
constexpr float SlotSpacing = 260.0f;

// A screen-wide panel: the pictures behind, a full-screen tap area that shows the next line, the figures
// standing along the box with their name plates, the box with its text, and the skip button on top.
void BuildPanel(GameObject& root, int slots) {
  auto& panel = root.AddComponent<DialogPanelController>();
  panel.canvasGroups.push_back(&ScreenRoot(root, DialogSortingOrder));
  for (auto [container, name] : {std::pair{&panel.firstOrderPrefabContainer, "FirstOrderBackground"},
                                 std::pair{&panel.secondOrderPrefabContainer, "SecondOrderBackground"},
                                 std::pair{&panel.thirdOrderPrefabContainer, "ThirdOrderBackground"}}) {
    GameObject& holder = Child(root, name);
    Place(holder, {0, 0});
    *container = &holder.transform();
  }
  GameObject& full = Child(root, "FullScreenBackground");
  Place(full, {4000, 4000});
  panel.fullScreenBackground = &full.AddComponent<gui::Image>();
  full.SetActive(false);
  GameObject& framed = Child(root, "Background");
  Place(framed, {1000, 760}, {0, 260});
  panel.background = &framed.AddComponent<gui::Image>();
  framed.SetActive(false);
  GameObject& overlay = Child(root, "Overlay");
  Place(overlay, {4000, 4000});
  Picture(overlay, "white", Color{0, 0, 0, 0.25f}, true);
  panel.overlay = &overlay.AddComponent<gui::Button>();
  GameObject& characters = Child(root, "Characters");
  Place(characters, {0, 0});
  const float firstX = -SlotSpacing * static_cast<float>(slots - 1) / 2.0f;
  for (int i = 0; i < slots; ++i) {
    const float x = firstX + SlotSpacing * static_cast<float>(i);
    GameObject& slot = Child(characters, "Character");
    Place(slot, {320, 560}, {x, -60});
    DialogCharacterUIComponents ui;
    ui.skeletonGraphic = &slot.AddComponent<anim::SkeletonAnimation>();
    slot.SetActive(false);
    ui.name = &Label(root, "NamePlate", 40, {300, 70}, {x, -300}, Color::White());
    ui.nameGameObject = &ui.name->gameObject();
    ui.nameGameObject->SetActive(false);
    ui.talkingCharacterPointer = &Child(root, "TalkingPointer");
    Place(*ui.talkingCharacterPointer, {60, 40}, {x, -350});
    Picture(*ui.talkingCharacterPointer, "white", Color::White());
    ui.talkingCharacterPointer->SetActive(false);
    panel.characterComponents.push_back(ui);
  }
  GameObject& box = Child(root, "DialogBox");
  Place(box, {1000, 340}, {0, -520});
  Picture(box, "popup_bg");
  panel.dialogText = &Label(box, "DialogText", 46, {900, 280}, {0, 0});
  panel.skipButton = &PressButton(root, "SkipButton", "icon_close", {120, 120}, {440, 820});
}

void Register(const std::string& path, int slots, const char* name) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [slots](engine::GameObject& root) { BuildPanel(root, slots); }, name);
}

}  // namespace

void RegisterDialogPanelTemplates(const std::string& domesticPath, const std::string& foreignPath) {
  Register(domesticPath, DomesticDialogSlots, "DomesticDialogPanel");
  Register(foreignPath, ForeignDialogSlots, "ForeignDialogPanel");
}

}  // namespace tilvane::meta
