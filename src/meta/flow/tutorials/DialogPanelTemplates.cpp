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

namespace tilvane::meta {
namespace {

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
  engine::GameObject& child = engine::GameObject::Create(name);
  child.transform().SetParent(&parent.transform(), false);
  return child;
}

void BuildPanel(engine::GameObject& root, int slots) {
  auto& panel = root.AddComponent<DialogPanelController>();
  panel.canvasGroups.push_back(&root.AddComponent<gui::CanvasGroup>());
  panel.firstOrderPrefabContainer = &Child(root, "FirstOrderBackground").transform();
  panel.secondOrderPrefabContainer = &Child(root, "SecondOrderBackground").transform();
  panel.thirdOrderPrefabContainer = &Child(root, "ThirdOrderBackground").transform();
  engine::GameObject& full = Child(root, "FullScreenBackground");
  panel.fullScreenBackground = &full.AddComponent<gui::Image>();
  full.SetActive(false);
  engine::GameObject& framed = Child(root, "Background");
  panel.background = &framed.AddComponent<gui::Image>();
  framed.SetActive(false);
  panel.overlay = &Child(root, "Overlay").AddComponent<gui::Button>();
  engine::GameObject& characters = Child(root, "Characters");
  for (int i = 0; i < slots; ++i) {
    engine::GameObject& slot = Child(characters, "Character");
    DialogCharacterUIComponents ui;
    ui.skeletonGraphic = &slot.AddComponent<anim::SkeletonAnimation>();
    slot.SetActive(false);
    engine::GameObject& plate = Child(root, "NamePlate");
    ui.name = &plate.AddComponent<gui::Text>();
    plate.SetActive(false);
    ui.nameGameObject = &plate;
    ui.talkingCharacterPointer = &Child(root, "TalkingPointer");
    ui.talkingCharacterPointer->SetActive(false);
    panel.characterComponents.push_back(ui);
  }
  engine::GameObject& box = Child(root, "DialogBox");
  box.AddComponent<gui::Image>();
  panel.dialogText = &Child(box, "DialogText").AddComponent<gui::Text>();
  panel.skipButton = &Child(root, "SkipButton").AddComponent<gui::Button>();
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
