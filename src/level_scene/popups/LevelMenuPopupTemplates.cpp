/*
 * Builds the object trees of the level's menu popups in code and registers each builder under its
 * prefab path. Control starts in RegisterLevelMenuPopupTemplates, which loads the layout text, has
 * it parsed and checked, and gives each builder its own layout. When a popup is made from its
 * template, Frame lays down the parts shared by them all and hands back the popup's controller.
 * The specific builder then adds its widgets to the panel and stores them in that controller, so
 * Frame has to run first.
 */
#include "level_scene/popups/LevelMenuPopupTemplates.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/config/ConfigLoadError.h"
#include "app/config/UIPrefabs.h"
#include "level_scene/popups/CoreRainbowAdPopupController.h"
#include "level_scene/popups/ExitPopupController.h"
#include "level_scene/popups/ExtraGemAdPopupController.h"
#include "level_scene/popups/ExtraMoveAdPopupController.h"
#include "level_scene/popups/PopupLayoutIds.h"
#include "level_scene/popups/RemainedTargetItemController.h"
#include "level_scene/popups/PreRetryPopupController.h"
#include "level_scene/popups/SettingsPopupController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/json/JsonFields.h"
#include "ui/kit/BlurBackgroundController.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::level {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Used both to load the text and as the source name given to the parser, so an error names the
// path that was read.
constexpr const char* LayoutsPath = "ui/LevelMenuPopups";
constexpr int SortingOrder = 20;

// The popup's root, backdrop and panel with its header; returns the panel.
template <class Controller>
GameObject& Frame(GameObject& root, const char* name, const LevelMenuPopupLayout& layout, engine::Vector2 size,
                  Controller*& controller) {
  // The caller's null pointer fixes the Controller type and is filled in here, so a builder may
  // touch its controller only after this call. PopupUIController gets the canvas group explicitly,
  // and CloseButton later looks that component up on this same root.
  root.SetName(name);
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = SortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  auto& group = root.AddComponent<gui::CanvasGroup>();
  auto& ui = root.AddComponent<ui::PopupUIController>();
  ui.CanvasGroup = &group;
  controller = &root.AddComponent<Controller>();

  GameObject& backdrop = Child(root, "BlurBackground");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(backdrop, "white", Color{0, 0, 0, 0}, true);
  backdrop.AddComponent<gui::Button>();
  backdrop.AddComponent<ui::BlurBackgroundController>();

  GameObject& panel = Child(root, "Panel");
  Place(panel, size, {0, -40});
  Picture(panel, "popup_bg", Color::White(), true);
  GameObject& header = Child(panel, "Header");
  // The header follows the panel's size: a panel of 760 by 820 gets a header 580 wide, centred 350
  // above the panel's middle, with a title 540 wide.
  Place(header, {size.x - 180, 130}, {0, size.y / 2 - 60});
  Picture(header, layout.headerSprite.c_str());
  Label(header, "Title", 46, {size.x - 220, 120}, {}, Color::White()).SetText(layout.title);
  return panel;
}

// The popup's own close button: the popup closes through its shared life, as every close does.
gui::Button& CloseButton(GameObject& panel) {
  // Expects the panel that Frame returned: its direct parent must be the root, as that is where
  // the PopupUIController is looked up.
  GameObject& close = Child(panel, "CloseButton");
  auto& rect = Place(close, {110, 110});
  // Anchored to the panel's top right corner instead of its middle, so one offset of 30 left and
  // 30 down fits panels of different sizes.
  rect.anchorMin = rect.anchorMax = {1, 1};
  rect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  auto& button = close.AddComponent<gui::Button>();
  // This hands the button to the shared popup component; without it the button would be drawn but
  // PopupUIController would not know of it.
  if (auto* ui = panel.transform().Parent()->gameObject().GetComponent<ui::PopupUIController>()) ui->_closeButton = &button;
  return button;
}

gui::Button& LabelledButton(GameObject& parent, const char* name, const char* sprite, engine::Vector2 size,
                            engine::Vector2 at, const std::string& text) {
  // The label is the button's child and a little smaller than it: a button of 420 by 140 holds
  // text of 400 by 130. The button is returned so that the builder can store it in its controller.
  gui::Button& button = PressButton(parent, name, sprite, size, at);
  Label(button.gameObject(), "Label", 44, {size.x - 20, size.y - 10}, {}, Color::White()).SetText(text);
  return button;
}

void BuildSettingsPopup(GameObject& root, const LevelMenuPopupLayout& layout) {
  SettingsPopupController* popup = nullptr;
  GameObject& panel = Frame(root, "SettingsPopup", layout, {760, 820}, popup);
  // The sprite names are set before the icons are made, because each icon starts from its "on"
  // sprite read back from the controller.
  popup->musicOnSprite = "icon_music_on";
  popup->musicOffSprite = "icon_music_off";
  popup->soundOnSprite = "icon_sound_on";
  popup->soundOffSprite = "icon_sound_off";
  popup->musicButton = &PressButton(panel, "MusicButton", "button_blue", {180, 180}, {-130, 120});
  popup->musicImage = &Picture(Child(popup->musicButton->gameObject(), "Icon"), popup->musicOnSprite);
  Place(popup->musicImage->gameObject(), {120, 120});
  popup->soundButton = &PressButton(panel, "SoundButton", "button_blue", {180, 180}, {130, 120});
  popup->soundImage = &Picture(Child(popup->soundButton->gameObject(), "Icon"), popup->soundOnSprite);
  Place(popup->soundImage->gameObject(), {120, 120});
  // The layout's confirm label is the text of the exit button here. The cancel label and the
  // descriptions of this layout are not read.
  popup->exitButton = &LabelledButton(panel, "ExitButton", "button_red", {420, 130}, {0, -200}, layout.confirmLabel);
  // The close button is kept twice: in this controller, and through CloseButton in the shared
  // popup component.
  popup->closeButton = &CloseButton(panel);
}

void BuildExitPopup(GameObject& root, const LevelMenuPopupLayout& layout) {
  ExitPopupController* popup = nullptr;
  GameObject& panel = Frame(root, "ExitPopup", layout, {880, 1100}, popup);
  GameObject& characters = Child(panel, "Characters");
  Place(characters, {400, 300}, {0, 260});
  GameObject& cat = Child(characters, "Character");
  Place(cat, {300, 300});
  popup->character = &cat.AddComponent<anim::SkeletonAnimation>();
  popup->character->skeletonDataName = "pre_level_character";
  popup->characters = &characters.transform();
  // Both wordings go to the controller and the label below is made without text, so the choice
  // between them is left until the popup is in use.
  popup->description = layout.description;
  popup->infiniteLifeDescription = layout.infiniteLifeDescription;
  popup->descriptionText = &Label(panel, "Description", 38, {760, 120}, {0, 60});

  GameObject& goals = Child(panel, "RemainedTargets");
  Place(goals, {760, 200}, {0, -120});
  Picture(goals, "panel_light");
  // The row starts empty. The controller gets it as the container for the goal icons, with the
  // name of the icon layout to use, which is fixed here and not read from the layout file.
  auto& row = goals.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 24;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  popup->remainedTargetsContainer = &goals.transform();
  popup->remainedTargetLayout = "WithTotal";

  // Two buttons 360 wide, centred at -190 and 190, span -370 to -10 and 10 to 370, which leaves a
  // gap of 20 in the middle. This popup gets no close button from CloseButton.
  popup->confirmButton = &LabelledButton(panel, "ConfirmButton", "button_red", {360, 120}, {-190, -400}, layout.confirmLabel);
  popup->cancelButton = &LabelledButton(panel, "CancelButton", "button_green", {360, 120}, {190, -400}, layout.cancelLabel);
}

void BuildPreRetryPopup(GameObject& root, const LevelMenuPopupLayout& layout) {
  PreRetryPopupController* popup = nullptr;
  GameObject& panel = Frame(root, "PreRetryPopup", layout, {760, 700}, popup);
  // Left without text, since the level number is not known while the template is described.
  popup->levelNumberText = &Label(panel, "LevelNumber", 96, {400, 160}, {0, 60});
  popup->playAgainButton = &LabelledButton(panel, "PlayAgainButton", "button_green", {420, 140}, {0, -200}, layout.confirmLabel);
  CloseButton(panel);
}

// An advert offer: its words, a watch button and a close button; returns the panel.
template <class Controller>
GameObject& BuildAdPopup(GameObject& root, const char* name, const LevelMenuPopupLayout& layout, Controller*& popup) {
  // Works for a controller type that has a watchButton member. The pointer is passed on to Frame,
  // which fills it before the button is stored, and the caller can use it afterwards for extra
  // widgets.
  GameObject& panel = Frame(root, name, layout, {760, 760}, popup);
  Label(panel, "Description", 38, {660, 160}, {0, 120}).SetText(layout.description);
  popup->watchButton = &LabelledButton(panel, "WatchButton", "button_green", {420, 140}, {0, -220}, layout.confirmLabel);
  CloseButton(panel);
  return panel;
}

}  // namespace

const std::string& ExitPopupPath(const app::UIPrefabs& prefabs, std::string_view id) {
  // Entry n belongs to entry n of ExitPopupIds, so "CatEvent", the second id, leads to
  // catEventExitPopup. Reorder both lists together. Member pointers keep the table constant while
  // the paths come from the prefabs passed in.
  static constexpr std::array<std::string app::UIPrefabs::*, 4> Paths{
      &app::UIPrefabs::ExitPopup, &app::UIPrefabs::catEventExitPopup, &app::UIPrefabs::nlExitPopup,
      &app::UIPrefabs::clanHelpTeamMateLevelExitPopup};
  return LayoutPath(prefabs, ExitPopupIds, Paths, id, "ExitPopup", "exit popup");
}

const std::string& PreRetryPopupPath(const app::UIPrefabs& prefabs, std::string_view id) {
  // Paired by position with PreRetryPopupIds. The size follows the id list, so a new id needs its
  // path added here in the same place; otherwise the last entry would be a null member pointer.
  static constexpr std::array<std::string app::UIPrefabs::*, PreRetryPopupIds.size()> Paths{
      &app::UIPrefabs::PreRetryPopup,    &app::UIPrefabs::PreRetryHardPopup,   &app::UIPrefabs::PreRetrySuperHardPopup,
      &app::UIPrefabs::nlPreRetryPopup, &app::UIPrefabs::nlPreRetryHardPopup, &app::UIPrefabs::nlPreRetrySuperHardPopup,
      &app::UIPrefabs::catEventPreRetryPopup};
  return LayoutPath(prefabs, PreRetryPopupIds, Paths, id, "PreRetryPopup", "pre-retry popup");
}

LevelMenuPopupLayouts ParseLevelMenuPopupLayouts(std::string_view text, const std::string& source) {
  json::FieldReader<app::ConfigLoadError> reader{source};
  const json::Json root = reader.Parse(text);
  // An array or a bare value at the top is refused before its fields are read.
  if (!root.is_object()) reader.Fail("not a JSON object");
  LevelMenuPopupLayouts layouts;
  reader.ReadRoot(root, layouts);
  // The two lists are checked against their ids here, before registration turns those ids into
  // paths. The settings and advert layouts are single named fields, so they need no such check.
  CheckLayoutIds(reader, layouts.exits, ExitPopupIds, "exits", "layout id");
  CheckLayoutIds(reader, layouts.preRetries, PreRetryPopupIds, "preRetries", "layout id");
  return layouts;
}

void RegisterLevelMenuPopupTemplates(const app::UIPrefabs& prefabs) {
  // The settings path stands for the whole set. It is registered only after the file has been read
  // and checked, so a call that fails on the file leaves it free and a later call tries again.
  if (engine::Resources::HasTemplate(prefabs.SettingsPopup)) return;
  // The goals a player leaves unmet show as on the lose popup, with the level's amounts ("WithTotal").
  RemainedTargetItemController::RegisterTemplates(prefabs);
  const auto text = engine::Resources::LoadText(LayoutsPath);
  if (!text) throw app::ConfigLoadError(LayoutsPath, "", "the file is missing");
  LevelMenuPopupLayouts layouts = ParseLevelMenuPopupLayouts(*text, LayoutsPath);
  // The lambda holds its own copy of the layout, because the local layouts are gone by the time a
  // popup is built. The same goes for the registrations below.
  engine::Resources::RegisterTemplate(prefabs.SettingsPopup, [layout = layouts.settings](GameObject& root) {
    BuildSettingsPopup(root, layout);
  });
  engine::Resources::RegisterTemplate(prefabs.CoreRainbowAdPopup, [layout = layouts.rainbowAd](GameObject& root) {
    // The pointer is not used after the call; its type selects the controller that BuildAdPopup
    // adds.
    CoreRainbowAdPopupController* popup = nullptr;
    BuildAdPopup(root, "RainbowAdPopup", layout, popup);
  });
  engine::Resources::RegisterTemplate(prefabs.ExtraMovesAdPopup, [layout = layouts.extraMoveAd](GameObject& root) {
    ExtraMoveAdPopupController* popup = nullptr;
    BuildAdPopup(root, "ExtraMoveAdPopup", layout, popup);
  });
  engine::Resources::RegisterTemplate(prefabs.ExtraGemAdPopup, [layout = layouts.extraGemAd](GameObject& root) {
    ExtraGemAdPopupController* popup = nullptr;
    GameObject& panel = BuildAdPopup(root, "ExtraGemAdPopup", layout, popup);
    GameObject& reward = Child(panel, "Reward");
    Place(reward, {300, 100}, {0, -40});
    Picture(reward, "pill");
    // The amount stays blank here and is the controller's to fill in.
    popup->rewardAmountText = &Label(reward, "Amount", 48, {280, 90}, {});
  });
  for (LevelMenuPopupLayout& layout : layouts.exits) {
    // Looked up before the layout is moved into the lambda, as the move may leave its id empty.
    const std::string& path = ExitPopupPath(prefabs, layout.id);
    engine::Resources::RegisterTemplate(path, [layout = std::move(layout)](GameObject& root) {
      BuildExitPopup(root, layout);
    });
  }
  for (LevelMenuPopupLayout& layout : layouts.preRetries) {
    const std::string& path = PreRetryPopupPath(prefabs, layout.id);
    engine::Resources::RegisterTemplate(path, [layout = std::move(layout)](GameObject& root) { BuildPreRetryPopup(root, layout); });
  }
}

}  // namespace tilvane::level
