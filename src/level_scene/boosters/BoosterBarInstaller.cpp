/*
 * Builds the booster bar's object tree in code and arranges for one bar to be made per scene.
 * InstallBindings registers BuildBoosterBar as the template, binds the controller's factory to it
 * and binds a maker that calls the factory on initialization. The builder walks the `Boosters`
 * table, and its index ties together each button, its selected marker and its description.
 * Components get their widget references here, so their own code never searches the tree.
 */
#include "level_scene/boosters/BoosterBarInstaller.h"

#include <array>

#include "board/model/core/Booster.h"
#include "level_scene/boosters/BoosterBarController.h"
#include "level_scene/boosters/BoosterButtonController.h"
#include "level_scene/boosters/BoostersBlurController.h"
#include "level_scene/boosters/SelectedBoosterController.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/FactoryBuilder.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::level {
namespace {

using namespace gui::widgets;
using board::Booster;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// One row of the bar's table: what differs between the buttons. Everything else about a button is
// the same and lives in BuildButton.
struct BoosterLook {
  Booster type;
  const char* name;
  const char* description;
  // The booster's icon, the one the shop and the rewards show for it.
  const char* icon;
  // Offset from the middle of the canvas. Buttons are 180 wide and 220 apart, which leaves gaps of
  // 40.
  float x;
};

// Above the screen's bottom edge, where the bar stays on every phone shape.
constexpr float BarY = 260;

// Holds a widget at its place above the bottom edge of the canvas.
gui::RectTransform& FromBottom(gui::RectTransform& rect) {
  // Both anchors on the same bottom-centre point keep the size fixed and make y a distance from
  // the bottom edge, so a taller canvas does not move the widget.
  rect.anchorMin = {0.5f, 0.0f};
  rect.anchorMax = {0.5f, 0.0f};
  return rect;
}
// The row order must follow the Booster values, because the controller's arrays are filled by row
// index and read by booster value.
const std::array<BoosterLook, 3> Boosters{{
    {Booster::Glove, "GloveButton", "Swap any two neighbouring pieces.", "sprites/HandBooster", -220},
    {Booster::Sledgehammer, "SledgehammerButton", "Clear a whole row.", "sprites/LineBlastBooster", 0},
    {Booster::Hammer, "HammerButton", "Break one piece or obstacle.", "sprites/HammerBooster", 220},
}};

// Builds one button and fills the fields BoosterButtonController works with. The plus sign, the
// lock and the lock description start hidden; Refresh and the taps decide later which of them
// appear.
BoosterButtonController& BuildButton(GameObject& bar, const BoosterLook& look) {
  GameObject& root = Child(bar, look.name);
  FromBottom(Place(root, {180, 180}, {look.x, BarY}));
  auto& b = root.AddComponent<BoosterButtonController>();
  b.boosterType = look.type;
  b.backgroundImage = &Picture(root, "panel_light", Color::White(), true);
  b.hardLevelBackground = "panel";
  b.superHardLevelBackground = "panel";
  b.button = &root.AddComponent<gui::Button>();
  GameObject& icon = Child(root, "Icon");
  Place(icon, {120, 120});
  Picture(icon, look.icon).preserveAspect = true;
  b.countFrame = &Child(root, "CountFrame");
  Place(*b.countFrame, {64, 64}, {60, -60});
  Picture(*b.countFrame, "dot", Color{0.2f, 0.5f, 0.9f, 1.0f});
  b.countText = &Label(*b.countFrame, "Count", 34, {64, 64}, {}, Color::White());
  // Takes the same spot and size as the count frame: on an empty stock the plus stands where the
  // number would be.
  b.plusButton = &Hidden(Child(root, "Plus"));
  Place(*b.plusButton, {64, 64}, {60, -60});
  Picture(*b.plusButton, "dot", Color{0.3f, 0.75f, 0.3f, 1.0f});
  Label(*b.plusButton, "Label", 40, {64, 64}, {}, Color::White()).SetText("+");
  b.lockMask = &Hidden(Child(root, "Lock"));
  Place(*b.lockMask, {180, 180});
  Picture(*b.lockMask, "panel_light", Color{0, 0, 0, 0.55f});
  GameObject& lockButton = Child(*b.lockMask, "LockButton");
  Place(lockButton, {180, 180});
  // Zero alpha keeps this picture invisible while it gives the lock's button an area as large as
  // the whole mask.
  Picture(lockButton, "white", Color{0, 0, 0, 0}, true);
  b.lockDescriptionButton = &lockButton.AddComponent<gui::Button>();
  b.lockDescription = &Hidden(Child(root, "LockDescription"));
  Place(*b.lockDescription, {320, 110}, {0, 160});
  Picture(*b.lockDescription, "panel");
  b.lockDescriptionText = &Label(*b.lockDescription, "Text", 30, {300, 100}, {});
  return b;
}

void BuildBoosterBar(GameObject& root) {
  root.AddComponent<gui::RectTransform>().StretchToParent();
  auto& bar = root.AddComponent<BoosterBarController>();

  // Over the level while a booster is armed; a press on it disarms.
  bar.blurImage = &Hidden(Child(root, "BoostersBlur"));
  bar.blurImage->AddComponent<gui::RectTransform>().StretchToParent();
  Picture(*bar.blurImage, "white", Color{0, 0, 0, 0.6f}, true);
  bar.blurImage->AddComponent<BoostersBlurController>().button = &bar.blurImage->AddComponent<gui::Button>();

  bar.boostersMask = &Hidden(Child(root, "BoostersMask"));
  FromBottom(Place(*bar.boostersMask, {700, 220}, {0, BarY}));
  Picture(*bar.boostersMask, "panel", Color{1, 1, 1, 0.35f});

  for (std::size_t i = 0; i < Boosters.size(); ++i) {
    const BoosterLook& look = Boosters[i];
    bar.buttons[i] = &BuildButton(root, look);
    // The marker is a child of its button and so follows it, and at 200 it reaches past the
    // button's 180. Its own button lets a press on the armed booster disarm it.
    GameObject& marker = Hidden(Child(bar.buttons[i]->gameObject(), "Selected"));
    Place(marker, {200, 200});
    Picture(marker, "ring", Color{1.0f, 0.85f, 0.2f, 1.0f}, true);
    marker.AddComponent<SelectedBoosterController>().button = &marker.AddComponent<gui::Button>();
    bar.selectedMarkers[i] = &marker;
    GameObject& description = Hidden(Child(root, "Description"));
    // Centred at 460 and 140 tall, the text panel starts at 390, clear of the buttons, which end
    // at 350. The three panels share this place, so only one should be active at a time.
    FromBottom(Place(description, {700, 140}, {0, BarY + 200}));
    Picture(description, "panel");
    Label(description, "Text", 36, {660, 120}, {}).SetText(look.description);
    bar.descriptions[i] = &description;
  }
  // Needs a second pass, since all the buttons must exist before they can be linked. Each one ends
  // up with the other two and never itself.
  for (BoosterButtonController* button : bar.buttons) {
    for (BoosterButtonController* other : bar.buttons) {
      if (other != button) button->otherButtons.push_back(other);
    }
  }
}

// Makes the bar once the scene's bindings are all in place.
class BoosterBarMaker final : public di::IInitializable {
 public:
  void Inject(di::Injector& in) { in(_factory); }
  void Initialize() override { _factory->Create(); }

 private:
  BoosterBarController::Factory* _factory = nullptr;
};

}  // namespace

void BoosterBarInstaller::RegisterTemplate() {
  // The template registry outlives a single install, so the check lets every later scene, or a
  // view built without one, call this again without registering twice.
  if (!engine::Resources::HasTemplate(TemplatePath)) engine::Resources::RegisterTemplate(TemplatePath, BuildBoosterBar);
}

void BoosterBarInstaller::InstallBindings() {
  RegisterTemplate();
  Container.BindFactory<BoosterBarController::Factory>().FromComponentInNewTemplate(TemplatePath).UnderTransform(
      _coreGameCanvas);
  // Bound by interface only: nothing asks for the maker itself, and its Initialize call is what
  // creates the bar.
  Container.BindInterfacesTo<BoosterBarMaker>().AsSingle();
}

}  // namespace tilvane::level
