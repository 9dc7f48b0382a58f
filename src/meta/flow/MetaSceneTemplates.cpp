#include "meta/flow/MetaSceneTemplates.h"

#include <string>
#include <utility>

#include "app/config/UIPrefabs.h"
#include "meta/flow/FastForwardController.h"
#include "meta/flow/LevelsComingSoonPopup.h"
#include "meta/flow/LivesPopupController.h"
#include "meta/flow/MapItemPreviewController.h"
#include "meta/flow/NameInputPopupController.h"
#include "meta/flow/ObjectVariationsPopupController.h"
#include "meta/flow/RainbowAdPopupController.h"
#include "meta/flow/StarInfoPopupController.h"
#include "meta/map/camera/BlackScreenController.h"
#include "meta/map/camera/NewDayController.h"
#include "meta/map/maps/MapLoadingController.h"
#include "meta/map/maps/MapPinController.h"
#include "meta/map/maps/MapPopupController.h"
#include "meta/map/tasklist/TaskListController.h"
#include "meta/map/tasklist/TaskListTemplates.h"
#include "platform/engine/Transform.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/PopupUIController.h"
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
constexpr int MapPinCount = 2;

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
  for (auto [sheet, name] : {std::pair{&day.backCalendarSpine, "BackCalendar"}, std::pair{&day.frontCalendarSpine, "FrontCalendar"}}) {
    GameObject& part = Child(root, name);
    Place(part, {420, 480}, {0, 60});
    Picture(part, "popup_bg");
    *sheet = &part.AddComponent<anim::SkeletonAnimation>();
    (*sheet)->skeletonDataName = "Calendar";
    part.SetActive(false);
  }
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
  loading.transitionAnimation = &root.AddComponent<anim::ClipPlayer>();
}

// One pin per map, side by side; each shows its map's place until it is the map shown.
void MapPopup(GameObject& root) {
  TitledPopup<MapPopupController>(root, "popup.maps", "Maps");
  auto& popup = *root.GetComponent<MapPopupController>();
  popup.canvasGroup = root.GetComponent<gui::CanvasGroup>();
  GameObject& panel = root.transform().Find("Panel")->gameObject();
  for (int index = 0; index < MapPinCount; ++index) {
    const std::string name = "Pin" + std::to_string(index);
    GameObject& pinObject = Child(panel, name.c_str());
    Place(pinObject, {240, 240}, {index == 0 ? -180.0f : 180.0f, -40});
    auto& pin = pinObject.AddComponent<MapPinController>();
    pin.mapIndex = index;
    pin.characterSprite = "button_green";
    pin.button = &pinObject.AddComponent<gui::Button>();
    pin.iconImage = &Picture(pinObject, index == 0 ? "Map/Ground" : "Map/Ground1", Color::White(), true);
    auto part = [&](const char* partName, const char* sprite, Vector2 size, Vector2 at) {
      GameObject& child = Child(pinObject, partName);
      Place(child, size, at);
      Picture(child, sprite);
      return &child;
    };
    pin.whiteCircleImage = part("WhiteCircle", "white", {60, 60}, {0, -150});
    pin.orangeCircleImage = part("OrangeCircle", "button_orange", {60, 60}, {0, -150});
    pin.lockIcon = part("Lock", "icon_close", {90, 90}, {0, 0});
    pin.pinImage = part("Pin", "button_blue", {80, 80}, {0, 150});
    popup.pins.push_back(&pin);
  }
}

// The name input: a title, the field that takes the name, and a confirm button.
void NameInput(GameObject& root) {
  ScreenRoot(root, PopupSortingOrder);
  GameObject& dim = Child(root, "Dim");
  Place(dim, {4000, 4000});
  Picture(dim, "white", Color{0, 0, 0, 0.5f}, true);
  GameObject& panel = Child(root, "Panel");
  Place(panel, {880, 600});
  Picture(panel, "popup_bg", Color::White(), true);
  auto& popup = root.AddComponent<NameInputPopupController>();
  Label(panel, "Title", 56, {780, 120}, {0, 200}).SetText("What should we call you?");
  GameObject& field = Child(panel, "InputField");
  Place(field, {760, 120}, {0, 30});
  Picture(field, "panel_light", Color::White(), true);
  auto& input = field.AddComponent<gui::InputField>();
  input.characterLimit = 20;
  auto& shown = Label(field, "Text", 48, {720, 110}, {});
  shown.richText = false;
  input.textComponent = &shown;
  popup.inputField = &input;
  popup.confirmButton = &PressButton(panel, "ConfirmButton", "button_green", {360, 130}, {0, -180});
  Label(popup.confirmButton->gameObject(), "Label", 52, {360, 130}, {}, Color::White()).SetText("OK");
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
  ui::LocalizedLabel::Attach(body, "popup.starInfoBody");
}

// A tall panel: the cards stack below the title.
void TaskList(GameObject& root) { TaskListTemplates::BuildTaskList(root); }

void Register(const std::string& path, engine::Resources::Builder builder, const char* name) {
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder), name);
}

}  // namespace

void RegisterLivesPopupTemplates(const app::UIPrefabs& prefabs) {
  Register(prefabs.LivesPopup, [](GameObject& root) { TitledPopup<LivesPopupController>(root, "popup.lives", "Lives"); }, "LivesPopup");
  Register(prefabs.coreLivesPopup, [](GameObject& root) { TitledPopup<LivesPopupController>(root, "popup.lives", "Lives"); },
           "CoreLivesPopup");
}

void RegisterMetaSceneTemplates(const app::UIPrefabs& prefabs) {
  RegisterLivesPopupTemplates(prefabs);
  Register(prefabs.RainbowAdPopup, [](GameObject& root) { TitledPopup<RainbowAdPopupController>(root, "popup.freeRainbow", "Free Rainbow"); },
           "RainbowAdPopup");
  Register(prefabs.levelsComingSoonPopup,
           [](GameObject& root) { TitledPopup<LevelsComingSoonPopup>(root, "popup.newLevelsComingSoon", "New levels coming soon"); },
           "LevelsComingSoonPopup");
  Register(prefabs.objectVariations,
           [](GameObject& root) { TitledPopup<ObjectVariationsPopupController>(root, "popup.chooseALook", "Choose a look"); },
           "ObjectVariationsPopup");
  Register(prefabs.TaskList, TaskList, "TaskList");
  Register(prefabs.TaskListEntity, TaskListTemplates::BuildEntity, "TaskListEntity");
  Register(prefabs.fastForward, Bare<FastForwardController>, "FastForward");
  Register(prefabs.NameInputPopup, NameInput, "NameInputPopup");
  Register(prefabs.mapItemPreviewController, Bare<MapItemPreviewController>, "MapItemPreviewController");
  Register(prefabs.blackScreen, BlackScreen, "BlackScreen");
  Register(prefabs.newDay, NewDay, "NewDay");
  Register(prefabs.mapLoading, MapLoading, "MapLoading");
  Register(prefabs.mapPopup, MapPopup, "MapPopup");
  Register(prefabs.starInfoPopup, StarInfo, "StarInfoPopup");
}

}  // namespace tilvane::meta
