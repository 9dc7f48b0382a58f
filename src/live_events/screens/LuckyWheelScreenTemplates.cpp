/*
 * Builds the lucky wheel's popup, the grand-chest picture and the map's wheel button in code. The
 * popup and chest builders are registered under their prefab paths and run when a template is
 * made, while the wheel button is built at once under the given parent and returned wired. As the
 * popup's parts are created, their addresses go into the controller's public fields, so it can
 * reach them without a search by name. Creation order matters on the main button: its first four
 * children must match the controller's Face values.
 */
#include "live_events/screens/LuckyWheelScreenTemplates.h"

#include <cmath>
#include <numbers>

#include "app/config/UIPrefabs.h"
#include "live_events/screens/LuckyWheelButtonController.h"
#include "live_events/screens/LuckyWheelPopUpController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/BlurBackgroundController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/TimerController.h"

namespace tilvane::live_events {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

constexpr int SortingOrder = 500;
// The fields sit on a ring of this radius, field 0 at the top and the others clockwise.
constexpr float FieldRadius = 215.0f;
// Used only when the builder is given no field count; the popup registered below passes 5, so its
// ring has five places.
constexpr int FieldSlots = 8;
constexpr float WheelSize = 620.0f;

// Adds a skeleton child with a fixed 120 by 120 box. Only the data name is set here; which
// animation plays is left to the code that holds the returned reference.
anim::SkeletonAnimation& Skeleton(GameObject& parent, const char* name, const char* data, engine::Vector2 at) {
  GameObject& go = Child(parent, name);
  Place(go, {120, 120}, at);
  auto& skeleton = go.AddComponent<anim::SkeletonAnimation>();
  skeleton.skeletonDataName = data;
  return skeleton;
}

// The popup frame and the wheel's controller sit on the same root object, and both are filled in
// as the parts below are made. `fieldCount` decides only how many field positions are laid out;
// the fields themselves are not created here.
void BuildLuckyWheelPopup(GameObject& root, int fieldCount) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = SortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  auto& frame = root.AddComponent<ui::PopupUIController>();
  frame.CanvasGroup = &root.AddComponent<gui::CanvasGroup>();
  auto& popup = root.AddComponent<LuckyWheelPopUpController>();

  GameObject& backdrop = Child(root, "BlurBackground");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(backdrop, "white", Color{0, 0, 0, 0}, true);
  backdrop.AddComponent<gui::Button>();
  backdrop.AddComponent<ui::BlurBackgroundController>();

  GameObject& panel = Child(root, "Panel");
  Place(panel, {900, 1400});
  Picture(panel, "popup_bg", Color::White(), true);
  GameObject& close = Child(panel, "CloseButton");
  // Both anchors are the panel's top right corner, so the offset is measured from there. On the
  // 900 by 1400 panel the button's anchored point is 420 right of and 670 above the middle, and it
  // follows the corner if the panel's size changes.
  auto& closeRect = Place(close, {100, 100});
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  frame._closeButton = &close.AddComponent<gui::Button>();

  GameObject& title = Child(panel, "Title");
  Place(title, {700, 110}, {0, 600});
  popup.luckyWheelUi.titleImage = &Picture(title, "white", Color{0.95f, 0.75f, 0.2f, 1.0f});
  popup.luckyWheelUi.titleText = &Label(title, "Text", 60, {680, 100}, {});
  popup.luckyWheelUi.titleText->SetText("Lucky wheel");

  // The holder behind the wheel, the wheel itself (its children are the fields) and the pointer above it.
  GameObject& holder = Child(panel, "Holder");
  Place(holder, {WheelSize + 40, WheelSize + 40}, {0, 130});
  popup.luckyWheelUi.holderImage = &Picture(holder, "white", Color{0.45f, 0.27f, 0.08f, 1.0f});
  GameObject& wheel = Child(panel, "Wheel");
  Place(wheel, {WheelSize, WheelSize}, {0, 130});
  popup.luckyWheelUi.boardImage = &Picture(wheel, "sprites/LuckyWheel1");
  popup.wheel = &wheel.transform();
  GameObject& pointer = Child(panel, "Pointer");
  // Heights here are derived from the wheel's centre at 130: its top edge is at 130 + 310 = 440,
  // so the pointer is centred at 460. The level holder below uses the same sum downwards, 130 -
  // 310 - 40 = -220. Change WheelSize and both follow, but a new centre must be typed in at each
  // place.
  Place(pointer, {80, 106}, {0, 130 + WheelSize / 2 + 20});
  Picture(pointer, "LuckyWheel/Pointer").transform().SetLocalRotation(180.0f);
  GameObject& levelHolder = Child(panel, "LevelHolder");
  Place(levelHolder, {200, 60}, {0, 130 - WheelSize / 2 - 40});
  popup.luckyWheelUi.levelHolderImage = &Picture(levelHolder, "white", Color{0.45f, 0.27f, 0.08f, 1.0f});
  levelHolder.SetActive(false);

  // A count of zero or less falls back to eight places, so the position list is never left empty.
  const int slots = fieldCount > 0 ? fieldCount : FieldSlots;
  for (int i = 0; i < slots; ++i) {
    // Sine gives x and cosine gives y, which puts field 0 at the top and goes round clockwise.
    // With 5 slots the step is 72 degrees: field 0 is at (0, 215) and field 1 at about (204, 66).
    // The controller's StopAngle turns by 360 div the field count for each field, so the spacing
    // here and that step must stay equal.
    const float angle = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(slots);
    popup.itemPositions.push_back({FieldRadius * std::sin(angle), FieldRadius * std::cos(angle)});
  }

  GameObject& special = Child(panel, "SpecialPrize");
  Place(special, {300, 70}, {-250, -290});
  Label(special, "Label", 30, {300, 36}, {0, 24}).SetText("Grand prize");
  popup.specialPrizeText = &Label(special, "Amount", 40, {300, 44}, {0, -16});

  GameObject& timerHolder = Child(panel, "Timer");
  Place(timerHolder, {300, 70}, {250, -290});
  popup.timerText = &Label(timerHolder, "Time", 40, {300, 44}, {0, -16});
  // The caption is a child of the time text, not of the holder, so it moves and is switched off
  // together with the time. Its 40 above the text's -16 comes to 24 in the holder, level with the
  // grand prize's caption.
  Label(popup.timerText->gameObject(), "Label", 30, {300, 36}, {0, 40}).SetText("Free spin in");
  popup.timerRope = &Skeleton(timerHolder, "Rope", "luckyWheelRope", {0, 70});

  // The blocker lies under the main button: after a stop a tap anywhere else collects too.
  popup.blocker = &PressButton(root, "Blocker", "white", {4000, 4000}, {});
  popup.blocker->gameObject().GetComponent<gui::Image>()->color = Color{0, 0, 0, 0};
  // Both blockers start switched off, so they take no taps until the controller turns them on.
  popup.blocker->gameObject().SetActive(false);
  popup.closeBlocker = &PressButton(panel, "CloseBlocker", "white", {120, 120}, {390, 640});
  popup.closeBlocker->gameObject().GetComponent<gui::Image>()->color = Color{0, 0, 0, 0};
  popup.closeBlocker->gameObject().SetActive(false);

  // The main button; its children 0 to 3 are its advert, price, price-icon and collect faces.
  gui::Button& stop = PressButton(root, "StopButton", "button_green", {380, 130}, {0, -500});
  GameObject& advert = Child(stop.gameObject(), "Advert");
  Place(advert, {70, 70}, {-110, 0});
  Picture(advert, "Hud/Video");
  Label(stop.gameObject(), "Price", 44, {160, 80}, {-20, 0}, Color::White()).SetText("0");
  GameObject& coin = Child(stop.gameObject(), "PriceIcon");
  Place(coin, {60, 60}, {90, 0});
  Picture(coin, "icon_coin");
  Label(stop.gameObject(), "Collect", 46, {360, 100}, {}, Color::White()).SetText("Collect");
  // Made after the four faces, as are the advert text and the skeleton further down, so the face
  // indices 0 to 3 stay unchanged. Put any new child of the button after the collect label.
  GameObject& freeStop = Child(stop.gameObject(), "FreeStop");
  Place(freeStop, {360, 100});
  Label(freeStop, "Text", 46, {360, 100}, {}, Color::White()).SetText("Free spin");
  GameObject& freeAd = Child(stop.gameObject(), "FreeStopAd");
  Place(freeAd, {300, 100});
  Label(freeAd, "Text", 40, {300, 100}, {30, 0}, Color::White()).SetText("Watch");
  freeAd.SetActive(false);
  popup.stopButton = &stop;
  // The price text is fetched by its face index, not kept from the Label call. It works only while
  // the second child made above is the one that carries the Text.
  popup.priceText = stop.transform().GetChild(LuckyWheelPopUpController::PriceFace)->gameObject().GetComponent<gui::Text>();
  popup.freeStopText = &freeStop;
  popup.freeStopAdImage = &freeAd;
  popup.spinButtonAnimation = &Skeleton(stop.gameObject(), "SpinButtonAnimation", "luckyWheelSpinButton", {});
  popup.characters.push_back(&Skeleton(panel, "CharacterLeft", "luckyWheelCharacter", {-360, -420}));
  popup.characters.push_back(&Skeleton(panel, "CharacterRight", "luckyWheelCharacter", {360, -420}));
}

void BuildGrandChest(GameObject& root) {
  Place(root, {120, 104});
  Picture(root, "LuckyWheel/GrandChest");
}

}  // namespace

// An empty path is skipped and a path that already has a template keeps it, so calling this again
// changes nothing. The builders capture nothing from `prefabs`; the paths are read only during
// this call.
void RegisterLuckyWheelScreenTemplates(const app::UIPrefabs& prefabs) {
  if (!prefabs.luckyWheelPopUp.empty() && !engine::Resources::HasTemplate(prefabs.luckyWheelPopUp))
    engine::Resources::RegisterTemplate(prefabs.luckyWheelPopUp, [](GameObject& root) { BuildLuckyWheelPopup(root, 5); },
                                        "LuckyWheelPopUp");
  if (!prefabs.luckyWheelGrandChest.empty() && !engine::Resources::HasTemplate(prefabs.luckyWheelGrandChest))
    engine::Resources::RegisterTemplate(prefabs.luckyWheelGrandChest, BuildGrandChest);
}

LuckyWheelButtonController& BuildLuckyWheelButton(GameObject& parent) {
  gui::Button& press = PressButton(parent, "LuckyWheelButton", "sprites/LuckyWheel1", {150, 150}, {});
  Label(press.gameObject(), "Caption", 28, {200, 44}, {0, -92}, Color::White()).SetText("Wheel");
  auto& button = press.gameObject().AddComponent<LuckyWheelButtonController>();
  button.button = &press;
  GameObject& badge = Child(press.gameObject(), "FreeBadge");
  Place(badge, {56, 56}, {52, 52});
  Picture(badge, "button_orange");
  Label(badge, "Mark", 36, {56, 56}, {}, Color::White()).SetText("!");
  button.freeBadge = &badge;
  auto& freeLabel = Label(press.gameObject(), "FreeLabel", 30, {200, 40}, {0, 0}, Color::White());
  freeLabel.SetText("Free");
  button.freeLabel = &freeLabel.gameObject();
  GameObject& timer = Child(press.gameObject(), "Timer");
  Place(timer, {200, 40});
  // The countdown only gets its text here. It shows no time until some caller sets it up through
  // the button's `timer` field.
  auto& countdown = timer.AddComponent<ui::TimerController>();
  countdown.remainedTimeText = &Label(timer, "Time", 26, {200, 40}, {}, Color::White());
  button.timer = &countdown;
  return button;
}

}  // namespace tilvane::live_events
