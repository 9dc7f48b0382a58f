/*
 * Builds the map scene's popups, full-screen views and area locks in code, as trees of game
 * objects whose controllers get pointers to the parts they drive. RegisterMetaSceneTemplates is
 * the way in: it files one builder per template path, and building waits until a builder is run on
 * a fresh root object. Most paths come from UIPrefabs, while the area locks use fixed paths from a
 * table here. Registration has to come before MetaSceneInstaller composes the scene, because its
 * factories look their templates up by those same paths. The builders set up starting states, such
 * as hidden tips and zero scales, on which the first animation depends.
 */
#include "meta/flow/MetaSceneTemplates.h"

#include <string>
#include <utility>

#include "app/config/UIPrefabs.h"
#include "meta/flow/FastForwardController.h"
#include "meta/flow/LevelsComingSoonPopup.h"
#include "meta/flow/LivesPopupController.h"
#include "meta/flow/LivesPopupTemplate.h"
#include "meta/flow/MapAreaCompletedPopupController.h"
#include "meta/flow/MapItemPreviewController.h"
#include "meta/flow/NameInputPopupController.h"
#include "meta/flow/NewTaskCanvasController.h"
#include "meta/flow/ObjectVariationButtonController.h"
#include "meta/flow/ObjectVariationsPopupController.h"
#include "meta/flow/AdOfferPopupTemplates.h"
#include "meta/flow/RainbowAdPopupController.h"
#include "meta/flow/StarInfoPopupController.h"
#include "meta/map/camera/BlackScreenController.h"
#include "meta/map/objects/MapAreaLockController.h"
#include "meta/map/camera/NewDayController.h"
#include "meta/map/maps/MapLoadingController.h"
#include "meta/map/maps/MapPinController.h"
#include "meta/map/maps/MapPopupController.h"
#include "meta/map/tasklist/TaskListController.h"
#include "meta/map/tasklist/TaskListTemplates.h"
#include "platform/engine/Transform.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/actions/AnimateTransformActions.h"
#include "ui/kit/actions/DelayAction.h"
#include "ui/kit/actions/GameActionSequence.h"
#include "ui/kit/actions/SetActivationAction.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/TitledPopupFrame.h"

namespace tilvane::meta {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Above the map's screens, below the loading overlay, like every popup.
constexpr int PopupSortingOrder = 500;
}  // namespace

namespace {

// The frame is built before the controller is added, so its parts exist by then. A builder that
// needs more than the frame calls this first, then fetches the controller with GetComponent and
// the frame's panel with Find, as MapPopup does.
template <class TPopup>
void TitledPopup(GameObject& root, const char* titleKey, const char* title) {
  ui::BuildTitledPopupFrame(root, titleKey, title);
  root.AddComponent<TPopup>();
}

template <class TComponent>
void Bare(GameObject& root) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<TComponent>();
}

// Above the popups: a task's black screen and calendar, and the map's loading screen, cover everything.
constexpr int StoryScreenSortingOrder = 700;
// MapPopup has places for just these two: index 0 goes left and any other index goes right.
// Raising the count alone would put a third pin exactly on top of the second, so the placing and
// the icon choice must change with it.
constexpr int MapPinCount = 2;

// ScreenRoot hands back the canvas group of the whole screen, and the controller keeps it, so
// black picture and title can fade as one. The black itself is fully opaque; any transparency has
// to come from the group.
void BlackScreen(GameObject& root) {
  auto& screen = root.AddComponent<BlackScreenController>();
  screen.canvasGroup = &ScreenRoot(root, StoryScreenSortingOrder);
  GameObject& black = Child(root, "Black");
  Place(black, {4000, 4000});
  Picture(black, "white", Color{0, 0, 0, 1}, true);
  screen.text = &Label(root, "Title", 72, {900, 300}, {0, 0}, Color::White());
}

void NewDay(GameObject& root) {
  auto& day = root.AddComponent<NewDayController>();
  ScreenRoot(root, StoryScreenSortingOrder);
  GameObject& dim = Child(root, "Dim");
  Place(dim, {4000, 4000});
  Picture(dim, "white", Color{0, 0, 0, 0.6f}, true);
  // Each pair holds the address of a controller field and the name of its object, so both sheets
  // are built by the same steps and the assignment through the pointer fills the controller
  // directly. The two sheets share one place, size and skeleton data; only the field and the name
  // differ.
  for (auto [sheet, name] : {std::pair{&day.backCalendarSpine, "BackCalendar"}, std::pair{&day.frontCalendarSpine, "FrontCalendar"}}) {
    GameObject& part = Child(root, name);
    Place(part, {420, 480}, {0, 60});
    Picture(part, "popup_bg");
    *sheet = &part.AddComponent<anim::SkeletonAnimation>();
    (*sheet)->skeletonDataName = "Calendar";
    // Both sheets start inactive, so nothing of the calendar shows until something switches them
    // on. The dimmed background and the two day labels stay active.
    part.SetActive(false);
  }
  // The labels stand 120 to the left and right of the centre, at the calendar's height. The new
  // day is set larger, 160 against 120.
  day.oldDayText = &Label(root, "OldDay", 120, {300, 200}, {-120, 60});
  day.newDayText = &Label(root, "NewDay", 160, {300, 200}, {120, 60});
}

void MapLoading(GameObject& root) {
  ScreenRoot(root, StoryScreenSortingOrder);
  GameObject& back = Child(root, "Background");
  Place(back, {4000, 4000});
  Picture(back, "white", Color::FromHex("#2E4A6B"), true);
  auto& loading = root.AddComponent<MapLoadingController>();
  loading.hintText = &Label(root, "Hint", 48, {900, 240}, {0, -400}, Color::White());
  // The player is added to the root, beside the controller, and no clip is named here.
  loading.transitionAnimation = &root.AddComponent<anim::ClipPlayer>();
}

// One pin per map, side by side; each shows its map's place until it is the map shown.
void MapPopup(GameObject& root) {
  // The controller already exists when this returns, but its fields are still unset; the lines
  // below fetch it from the root and fill them.
  TitledPopup<MapPopupController>(root, "popup.maps", "Maps");
  auto& popup = *root.GetComponent<MapPopupController>();
  popup.canvasGroup = root.GetComponent<gui::CanvasGroup>();
  // The pins hang under the frame's panel, so their positions are measured from it. This relies on
  // the frame naming that child "Panel": the result of Find is dereferenced at once.
  GameObject& panel = root.transform().Find("Panel")->gameObject();
  for (int index = 0; index < MapPinCount; ++index) {
    const std::string name = "Pin" + std::to_string(index);
    GameObject& pinObject = Child(panel, name.c_str());
    // Pin 0 is centred at -180 and pin 1 at 180. Being 240 wide, they span -300 to -60 and 60 to
    // 300, which leaves a gap of 120 between them.
    Place(pinObject, {240, 240}, {index == 0 ? -180.0f : 180.0f, -40});
    auto& pin = pinObject.AddComponent<MapPinController>();
    pin.mapIndex = index;
    pin.characterSprite = "button_green";
    pin.button = &pinObject.AddComponent<gui::Button>();
    pin.iconImage = &Picture(pinObject, index == 0 ? "Map/Ground" : "Map/Ground1", Color::White(), true);
    // Makes one picture under the current pin and returns its object, which outlives the lambda as
    // a child of the pin. It captures the pin by reference, so it has to be used inside this pass
    // of the loop.
    auto part = [&](const char* partName, const char* sprite, Vector2 size, Vector2 at) {
      GameObject& child = Child(pinObject, partName);
      Place(child, size, at);
      Picture(child, sprite);
      return &child;
    };
    // The white and orange circles have the same size and place, so they are alternatives. All
    // four parts are left active here; which of them show is for the pin controller to decide.
    pin.whiteCircleImage = part("WhiteCircle", "white", {60, 60}, {0, -150});
    pin.orangeCircleImage = part("OrangeCircle", "button_orange", {60, 60}, {0, -150});
    pin.lockIcon = part("Lock", "icon_close", {90, 90}, {0, 0});
    pin.pinImage = part("Pin", "button_blue", {80, 80}, {0, 150});
    // Pins are added in index order, so a pin's position in the list equals its mapIndex. Code
    // that uses either one depends on this order.
    popup.pins.push_back(&pin);
  }
}

// The name input: a title, the field that takes the name, and a confirm button.
void NameInput(GameObject& root) {
  // One popup serves two questions, the player's name and the cat's. Both titles are built at the
  // same spot and given to the controller as objects to switch between, while the field and the
  // buttons are shared.
  ScreenRoot(root, PopupSortingOrder);
  GameObject& dim = Child(root, "Dim");
  Place(dim, {4000, 4000});
  Picture(dim, "white", Color{0, 0, 0, 0.5f}, true);
  GameObject& panel = Child(root, "Panel");
  Place(panel, {880, 600});
  Picture(panel, "popup_bg", Color::White(), true);
  auto& popup = root.AddComponent<NameInputPopupController>();
  gui::Text& playerTitle = Label(panel, "PlayerTitle", 56, {780, 120}, {0, 200});
  // The English text goes in before the localised label is attached. The other way round, it would
  // overwrite whatever text the label had already set.
  playerTitle.SetText("What should we call you?");
  ui::LocalizedLabel::Attach(playerTitle, "settings.nameInput.player", "Settings");
  popup.playerTitle = &playerTitle.gameObject();
  gui::Text& catTitle = Label(panel, "CatTitle", 56, {780, 120}, {0, 200});
  catTitle.SetText("What is your cat called?");
  ui::LocalizedLabel::Attach(catTitle, "settings.nameInput.cat", "Settings");
  // The cat title starts hidden because it lies exactly over the player title. Whoever shows one
  // must hide the other.
  popup.catTitle = &Hidden(catTitle.gameObject());
  GameObject& field = Child(panel, "InputField");
  Place(field, {760, 120}, {0, 30});
  Picture(field, "panel_light", Color::White(), true);
  auto& input = field.AddComponent<gui::InputField>();
  input.characterLimit = 20;
  auto& shown = Label(field, "Text", 48, {720, 110}, {});
  // The name is free text, so rich text is off: markup typed by the player appears as plain
  // characters instead of changing how the name looks.
  shown.richText = false;
  input.textComponent = &shown;
  popup.inputField = &input;
  // The same text object is both what the input field writes to and what the popup knows as its
  // value, so the two cannot show different names.
  popup.inputValue = &shown;
  // The two buttons are centred at 180 and -180. At 320 wide each ends 20 from the middle, leaving
  // a gap of 40.
  popup.confirmButton = &PressButton(panel, "ConfirmButton", "button_green", {320, 130}, {180, -180});
  Label(popup.confirmButton->gameObject(), "Label", 52, {320, 130}, {}, Color::White()).SetText("OK");
  popup.cancelButton = &PressButton(panel, "CancelButton", "button_blue", {320, 130}, {-180, -180});
  gui::Text& cancel = Label(popup.cancelButton->gameObject(), "Label", 48, {320, 130}, {}, Color::White());
  cancel.SetText("Cancel");
  ui::LocalizedLabel::Attach(cancel, "settings.cancel", "Settings");
}

// What stars are for: earned by winning levels, spent on the map's tasks.
void StarInfo(GameObject& root) {
  TitledPopup<StarInfoPopupController>(root, "popup.stars", "Stars");
  GameObject& panel = root.transform().Find("Panel")->gameObject();
  GameObject& star = Child(panel, "Star");
  Place(star, {160, 160}, {0, 50});
  Picture(star, "icon_star");
  gui::Text& body = Label(panel, "Body", 44, {760, 200}, {0, -170});
  body.SetText("Win levels to earn stars, then spend them on tasks to renovate the map.");
  // No table is named here, unlike the name input's labels, so the key is looked up in whatever
  // table Attach uses by default.
  ui::LocalizedLabel::Attach(body, "popup.starInfoBody");
}

// A tall panel: the cards stack below the title.
void TaskList(GameObject& root) { TaskListTemplates::BuildTaskList(root); }

// The looks in a row that scrolls sideways when it holds more than three, the confirm button below.
void ObjectVariationsPopup(GameObject& root) {
  ui::BuildTitledPopupFrame(root, "popup.chooseALook", "Choose a look");
  auto& popup = root.AddComponent<ObjectVariationsPopupController>();
  // The close button is optional: if the frame has none at this path, the controller's field keeps
  // its default value.
  if (engine::Transform* close = root.transform().Find("Panel/CloseButton"))
    popup.closeButton = close->gameObject().GetComponent<gui::Button>();
  // The row, like the confirm button, hangs under the root and not under the frame's panel, so
  // moving the panel would not move them.
  GameObject& view = Child(root, "Looks");
  auto& viewport = Place(view, {760, 200}, {0, -20});
  auto& scroll = view.AddComponent<gui::ScrollRect>();
  scroll.vertical = false;
  scroll.viewport = &viewport;
  GameObject& content = Child(view, "Content");
  // Content starts as wide as the viewport. Looks are 160 wide with 20 between them, so four take
  // 4 * 160 + 3 * 20 = 700 of the 760 units and five take 880, which no longer fits.
  auto& contentRect = Place(content, {760, 200});
  auto& row = content.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 20;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  // Widens the content to what the row of looks needs. Without it the content would stay at the
  // viewport's 760 and there would be nothing to scroll to, however many looks were added.
  auto& fitter = content.AddComponent<gui::ContentSizeFitter>();
  fitter.horizontalFit = gui::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &contentRect;
  popup.scrollRect = &scroll;
  popup.contentSizeFitter = &fitter;
  popup.variationButtonsContainer = &content;
  gui::Button& confirm = PressButton(root, "ConfirmButton", "button_green", {300, 110}, {0, -230});
  Label(confirm.gameObject(), "Label", 48, {300, 110}, {}, Color::White()).SetText("OK");
  popup.confirmButton = &confirm;
}

// One look: its icon, the highlight of the chosen look around it, and the golden frame of extra looks.
void ObjectVariationButton(GameObject& root) {
  // The layers are nested by size: icon 150, root 160, frame 170, highlight 184. The highlight
  // reaches 12 past the root on each side, which stays within the 20 the popup leaves between
  // looks; a larger highlight or a tighter row has to keep that in balance.
  root.AddComponent<gui::RectTransform>().sizeDelta = {160, 160};
  auto& controller = root.AddComponent<ObjectVariationButtonController>();
  GameObject& highlight = Child(root, "Highlight");
  Place(highlight, {184, 184});
  Picture(highlight, "Map/VariationHighlight");
  highlight.SetActive(false);
  controller.iconHighlight = &highlight;
  GameObject& icon = Child(root, "Icon");
  Place(icon, {150, 150});
  controller.iconImage = &Picture(icon, "white", Color::White(), true);
  GameObject& frame = Child(root, "GoldenFrame");
  Place(frame, {170, 170});
  Picture(frame, "Map/VariationGoldenFrame");
  frame.SetActive(false);
  controller.goldenFrame = &frame;
  // The button sits on the icon's object, not on the root, so it belongs to the 150 square and not
  // to the frame or the highlight around it.
  controller.button = &icon.AddComponent<gui::Button>();
}

// The key is written both as the table entry's key and as the localisation id, so the two agree.
// The table itself is not set here.
app::LocalizationEntry MapText(const char* key) {
  app::LocalizationEntry entry;
  entry.tableEntryReference.key = key;
  entry.localizationId = key;
  return entry;
}

// A fence with a padlock over a locked area, at its place on its map. A tap shows the tip bubble above the
// tap for two seconds; the unlock shrinks the fence away.
void AreaLock(GameObject& root, engine::Vector2 at) {
  namespace actions = ui::GameActions;
  // The place is local to whatever parent the lock is put under, with z at 0, so the coordinates
  // in AreaLockPlaces mean map positions only when that parent is the map.
  root.transform().SetLocalPosition({at.x, at.y, 0});
  auto& lock = root.AddComponent<MapAreaLockController>();
  auto& art = root.AddComponent<engine::SpriteRenderer>();
  art.sprite = "Map/AreaLock";
  art.size = {2.4f, 1.6f};
  art.sortingOrder = 40;
  // The collider has the same size as the picture, so the area that takes taps is the fence as
  // drawn. Change both sizes together.
  root.AddComponent<engine::BoxCollider2D>().size = {2.4f, 1.6f};
  lock.tipTextWithNameParameter = MapText("areaLock.tipWithName");
  lock.tipTextWithoutParameter = MapText("areaLock.tip");

  GameObject& tip = GameObject::Create("Tip", &root.transform());
  auto& bubble = tip.AddComponent<engine::SpriteRenderer>();
  bubble.sprite = "Map/AreaLockTip";
  // Scaled by the camera's size every frame, so it keeps its size on screen.
  bubble.size = {0.5f, 0.25f};
  // Higher than the fence's 40, so the bubble is drawn over it.
  bubble.sortingOrder = 60;
  tip.SetActive(false);
  lock.tipTransform = &tip.transform();

  // The sequence is given no list of steps: they are its child objects, created in playing order.
  // Open switches the bubble on, Wait holds for two seconds and Close switches it off, so a new
  // step's position among the siblings matters.
  GameObject& show = GameObject::Create("ShowTip", &root.transform());
  auto& sequence = show.AddComponent<actions::GameActionSequence>();
  GameObject& open = GameObject::Create("Open", &show.transform());
  auto& openAction = open.AddComponent<actions::SetActivationAction>();
  openAction.SetObject(&tip);
  openAction.ActivationState = true;
  GameObject& wait = GameObject::Create("Wait", &show.transform());
  wait.AddComponent<actions::DelayAction>().Duration = 2.0f;
  GameObject& close = GameObject::Create("Close", &show.transform());
  auto& closeAction = close.AddComponent<actions::SetActivationAction>();
  closeAction.SetObject(&tip);
  closeAction.ActivationState = false;
  lock.showTipAction = &sequence;

  GameObject& unlock = GameObject::Create("Unlock", &root.transform());
  auto& shrink = unlock.AddComponent<actions::AnimateScaleAction>();
  // The target is the root, so the bubble and the action objects, which are its children, shrink
  // with the fence. The action ends at scale zero and does not deactivate or destroy the lock.
  shrink.SetObject(&root);
  shrink.Target = {0, 0, 0};
  shrink.Duration = 0.6f;
  lock.unlockAction = &shrink;
}

// The completed area's picture above its description, and the continue button.
void MapAreaCompletedPopup(GameObject& root) {
  ui::BuildTitledPopupFrame(root, "popup.areaCompleted", "Area completed");
  auto& popup = root.AddComponent<MapAreaCompletedPopupController>();
  popup.descriptionWithNameParameter = MapText("areaCompleted.descriptionWithName");
  popup.descriptionWithoutParameter = MapText("areaCompleted.description");
  GameObject& picture = Child(root, "Image");
  Place(picture, {260, 260}, {0, 60});
  popup.image = &Picture(picture, "white");
  // The picture starts inactive with a plain white sprite, so an area without a picture of its own
  // need not show a blank square. The controller holds the image component and has to activate its
  // object to show it.
  picture.SetActive(false);
  popup.descriptionTMP = &Label(root, "Description", 44, {760, 120}, {0, -120});
  gui::Button& next = PressButton(root, "ContinueButton", "button_green", {320, 110}, {0, -230});
  Label(next.gameObject(), "Label", 48, {320, 110}, {}, Color::White()).SetText("OK");
  popup.continueButton = &next;
}

// Above the map's screens and its popups: the task card flies to the task list button at the foot on the right.
void NewTaskCanvas(GameObject& root) {
  ScreenRoot(root, StoryScreenSortingOrder);
  auto& canvas = root.AddComponent<NewTaskCanvasController>();
  GameObject& card = Child(root, "TaskCard");
  // Place returns the card's rect, which is what the controller keeps so that it can move the
  // card. The icons and the name are children of the card and travel with it.
  canvas.taskCard = &Place(card, {640, 320}, {0, 250});
  Picture(card, "Hud/NewTaskCard");
  GameObject& icon = Child(card, "TaskIcon");
  Place(icon, {220, 220}, {-170, 0});
  canvas.taskIcon = &Picture(icon, "white");
  GameObject& second = Child(card, "TaskSecondIcon");
  Place(second, {120, 120}, {-90, -70});
  canvas.taskSecondIcon = &Picture(second, "white");
  canvas.taskNameText = &Label(card, "TaskName", 44, {340, 200}, {120, 0});

  GameObject& button = Child(root, "TaskListButton");
  auto& buttonRect = Place(button, {220, 220}, {-150, 150});
  // Anchoring to the bottom right corner makes the offset count from there: the centre is 150 left
  // and 150 up. At 220 square, the button's edges stay 40 from the screen's sides whatever its
  // shape. It is a picture only, with no Button component.
  buttonRect.anchorMin = buttonRect.anchorMax = {1.0f, 0.0f};
  Picture(button, "button_green");
  GameObject& clipboard = Child(button, "Icon");
  Place(clipboard, {110, 110}, {0, 30});
  Picture(clipboard, "icon_star");
  canvas.taskListButton = &buttonRect;

  // An invisible point with the same offset and corner as the button above, so the card lands on
  // the button's centre. If the button moves, this has to move with it.
  GameObject& target = Child(root, "CardMovementTarget");
  auto& targetRect = Place(target, {10, 10}, {-150, 150});
  targetRect.anchorMin = targetRect.anchorMax = {1.0f, 0.0f};
  canvas.cardMovementTarget = &targetRect;
}

// A banner at the top over the previewed map: title, description, and the close button at its corner.
void MapItemPreviewOverlay(GameObject& root) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = PopupSortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  auto& popupUI = root.AddComponent<ui::PopupUIController>();
  popupUI.CanvasGroup = &root.AddComponent<gui::CanvasGroup>();
  // Over the camera's view without a backdrop: the previewed objects are what the player came to see.
  popupUI.IsCameraOverlay = true;
  auto& overlay = root.AddComponent<MapItemPreviewController>();
  GameObject& banner = Child(root, "Banner");
  auto& bannerRect = Place(banner, {1000, 300}, {0, -200});
  // Anchored to the middle of the top edge. With its centre 200 below that edge and a height of
  // 300, the banner covers from 50 to 350 below the top.
  bannerRect.anchorMin = bannerRect.anchorMax = {0.5f, 1.0f};
  Picture(banner, "popup_bg", Color::White(), true);
  overlay.titleText = &Label(banner, "Title", 60, {760, 100}, {0, 70});
  overlay.descriptionText = &Label(banner, "Description", 40, {860, 140}, {0, -50});
  GameObject& close = Child(banner, "CloseButton");
  auto& closeRect = Place(close, {110, 110});
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  // Set after the anchors, so it counts from the banner's top right corner. The button's centre is
  // 30 inside both edges, and at 110 square it sticks out 25 beyond them.
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  // The preview controller and the general popup controller share this one button, so both refer
  // to the same way out.
  overlay.closeButton = popupUI._closeButton = &close.AddComponent<gui::Button>();
}

// Where each area's lock stands on its map.
struct AreaLockPlace {
  // The template path the lock is registered under. It is fixed here and has no UIPrefabs field,
  // so whoever loads a lock must use exactly this text.
  const char* path;
  engine::Vector2 at;
};
// One line per locked area; RegisterMetaSceneTemplates makes a template from each, so a new lock
// needs only a new line.
constexpr AreaLockPlace AreaLockPlaces[] = {
    {"Map/Map0/GardenLock", {0.0f, -5.0f}},
    {"Map/Map0/KitchenLock", {0.3f, 5.0f}},
    {"Map/Map1/PoolLock", {0.2f, 5.0f}},
};

// Over the map and its HUD while a task plays, under the popups: the tape overlay across the screen and the
// fast-forward button on the right below the lives bar, which grows in when it may be pressed and shrinks away.
constexpr int FastForwardSortingOrder = 450;

void FastForward(GameObject& root) {
  namespace actions = ui::GameActions;
  ScreenRoot(root, FastForwardSortingOrder);
  root.AddComponent<FastForwardController>();
  root.AddComponent<FastForwardAudioController>();

  GameObject& overlayObject = Child(root, "Overlay");
  auto& overlay = overlayObject.AddComponent<FastForwardOverlayController>();
  GameObject& tape = Child(overlayObject, "Tape");
  Place(tape, {4000, 4000});
  // The tape and the lines over it start with zero alpha, so the overlay is present but invisible
  // until its opacity is raised.
  overlay.overlayImage = &Picture(tape, "white", Color{0.05f, 0.05f, 0.08f, 0.0f});
  overlay.noiseTexture = "Map/FastForwardNoise";
  constexpr float ScreenHeight = 1920.0f;
  const float rowHeight = ScreenHeight / static_cast<float>(overlay.whiteLinesResolution);
  for (int row = 0; row < overlay.whiteLinesResolution; ++row) {
    const std::string name = "Line" + std::to_string(row);
    GameObject& line = Child(tape, name.c_str());
    Place(line, {4000, rowHeight * 0.35f}, {0, ScreenHeight / 2 - rowHeight * (row + 0.5f)});
    overlay.lineImages.push_back(&Picture(line, "white", Color{1, 1, 1, 0}));
  }

  // The holder stays active and carries the controller and both actions, while only the button
  // inside it is scaled and switched off. Hiding the holder instead would take the action that
  // brings the button back down with it.
  GameObject& holder = Child(root, "FastForwardButton");
  auto& holderRect = Place(holder, {180, 180}, {-130, -330});
  holderRect.anchorMin = holderRect.anchorMax = {1.0f, 1.0f};
  auto& control = holder.AddComponent<FastForwardButtonController>();
  gui::Button& button = PressButton(holder, "Button", "Hud/FastForward", {180, 180}, {});
  control.button = &button;
  GameObject& face = button.gameObject();
  // Starts at scale zero and inactive, the same state in which Disappear leaves it, so the first
  // Appear looks like the later ones.
  face.transform().SetLocalScale({0, 0, 0});
  face.SetActive(false);

  // Activation comes before growth, since growing an inactive button would not be seen.
  GameObject& appear = Child(holder, "Appear");
  appear.AddComponent<actions::GameActionSequence>();
  GameObject& show = Child(appear, "Show");
  auto& showAction = show.AddComponent<actions::SetActivationAction>();
  showAction.SetObject(&face);
  showAction.ActivationState = true;
  GameObject& grow = Child(appear, "Grow");
  auto& growAction = grow.AddComponent<actions::AnimateScaleAction>();
  growAction.SetObject(&face);
  growAction.Target = {1, 1, 1};
  growAction.Duration = 0.25f;
  control.AppearAction = appear.GetComponent<actions::GameActionSequence>();

  // The reverse order of Appear: shrink first, then deactivate. Deactivating first would cut the
  // shrinking off. The scale is left at zero, ready for the next Appear.
  GameObject& disappear = Child(holder, "Disappear");
  disappear.AddComponent<actions::GameActionSequence>();
  GameObject& shrink = Child(disappear, "Shrink");
  auto& shrinkAction = shrink.AddComponent<actions::AnimateScaleAction>();
  shrinkAction.SetObject(&face);
  shrinkAction.Target = {0, 0, 0};
  shrinkAction.Duration = 0.2f;
  GameObject& hide = Child(disappear, "Hide");
  auto& hideAction = hide.AddComponent<actions::SetActivationAction>();
  hideAction.SetObject(&face);
  hideAction.ActivationState = false;
  control.DisappearAction = disappear.GetComponent<actions::GameActionSequence>();
}

// An empty path is skipped silently here; the installer reports the empty field later. A path that
// already has a template keeps it, so the first registration wins, a repeated call changes
// nothing, and two fields with the same path share the first one's builder.
void Register(const std::string& path, engine::Resources::Builder builder, const char* name) {
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder), name);
}

}  // namespace

// Covers both lives popup paths, the map's and the core one, and can be called without registering
// the rest of the map's templates.
void RegisterLivesPopupTemplates(const app::UIPrefabs& prefabs) { RegisterLivesPopupTemplate(prefabs.LivesPopup, prefabs.coreLivesPopup); }

// Has to run before the scene is composed, because the installer throws for a field whose template
// is missing. A template meant to replace one of these must be registered earlier, as Register
// does not overwrite.
void RegisterMetaSceneTemplates(const app::UIPrefabs& prefabs) {
  RegisterLivesPopupTemplates(prefabs);
  RegisterAdOfferPopupTemplates(prefabs.FreeLifeAdPopup, prefabs.RainbowAdPopup);
  // A builder receives only the root object, so the lambda supplies the title key and the title.
  Register(prefabs.levelsComingSoonPopup,
           [](GameObject& root) { TitledPopup<LevelsComingSoonPopup>(root, "popup.newLevelsComingSoon", "New levels coming soon"); },
           "LevelsComingSoonPopup");
  Register(prefabs.objectVariations, ObjectVariationsPopup, "ObjectVariationsPopup");
  Register(prefabs.objectVariationButton, ObjectVariationButton, "ObjectVariationButton");
  Register(prefabs.mapAreaCompletedPopup, MapAreaCompletedPopup, "MapAreaCompletedPopup");
  Register(prefabs.newTaskCanvas, NewTaskCanvas, "NewTaskCanvas");
  // The position is copied into each lambda, so a builder that runs long after this loop still has
  // its own place. The garden lock's builder, for example, always puts its fence at (0, -5).
  for (const AreaLockPlace& place : AreaLockPlaces)
    Register(place.path, [at = place.at](GameObject& root) { AreaLock(root, at); }, "AreaLock");
  Register(prefabs.TaskList, TaskList, "TaskList");
  Register(prefabs.TaskListEntity, TaskListTemplates::BuildEntity, "TaskListEntity");
  Register(prefabs.fastForward, FastForward, "FastForward");
  Register(prefabs.NameInputPopup, NameInput, "NameInputPopup");
  Register(prefabs.mapItemPreviewController, MapItemPreviewOverlay, "MapItemPreviewController");
  Register(prefabs.blackScreen, BlackScreen, "BlackScreen");
  Register(prefabs.newDay, NewDay, "NewDay");
  Register(prefabs.mapLoading, MapLoading, "MapLoading");
  Register(prefabs.mapPopup, MapPopup, "MapPopup");
  Register(prefabs.starInfoPopup, StarInfo, "StarInfoPopup");
}

}  // namespace tilvane::meta
