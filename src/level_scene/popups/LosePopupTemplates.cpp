/*
 * Builds the lose popup's object tree from an authored layout and registers one such builder for
 * each layout id. RegisterLosePopupTemplates loads the text, ParseLosePopupLayouts checks it, and
 * LosePopupPath turns each id into the prefab path. BuildLosePopup puts both the controller and
 * its view on the root and fills the view with the widgets and containers that the controller
 * works on later.
 */
#include "level_scene/popups/LosePopupTemplates.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/config/ConfigLoadError.h"
#include "app/config/UIPrefabs.h"
#include "level_scene/popups/LosePopupController.h"
#include "level_scene/popups/LosePopupView.h"
#include "level_scene/popups/RemainedTargetItemController.h"
#include "level_scene/popups/PopupLayoutIds.h"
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
#include "ui/kit/HorizontalSlidePanelController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIPlacementSlots.h"

namespace tilvane::level {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

constexpr const char* LayoutsPath = "ui/LosePopupLayouts";
constexpr int SortingOrder = 20;

// Shared by the goal icons and the badges. The row centres its children, so a varying number of
// them stays in the middle.
gui::HorizontalLayoutGroup& Row(GameObject& go, float spacing) {
  auto& row = go.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = spacing;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  return row;
}

constexpr const char* PlacementPagePath = "UI/Placement/LosePopupPage";
// Sizes both the strip of promotions on the popup and each page in it, so that one page fills the
// strip exactly.
constexpr engine::Vector2 PlacementPageSize{760, 220};

void BuildLosePopup(GameObject& root, const LosePopupLayout& layout) {
  root.SetName("LosePopup");
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = SortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  auto& group = root.AddComponent<gui::CanvasGroup>();
  auto& ui = root.AddComponent<ui::PopupUIController>();
  ui.CanvasGroup = &group;
  auto& controller = root.AddComponent<LosePopupController>();
  auto& popup = root.AddComponent<LosePopupView>();
  // The controller reaches the buttons and texts only through this pointer; without it, it wires
  // no buttons and draws no offer.
  controller.view = &popup;
  popup.movesWord = layout.movesWord;
  popup.remainedTargetLayout = layout.remainedTargetLayout;

  GameObject& backdrop = Child(root, "BlurBackground");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(backdrop, "white", Color{0, 0, 0, 0}, true);
  backdrop.AddComponent<gui::Button>();
  backdrop.AddComponent<ui::BlurBackgroundController>();

  GameObject& panel = Child(root, "Panel");
  Place(panel, {880, 1100}, {0, -40});
  Picture(panel, "popup_bg", Color::White(), true);
  GameObject& header = Child(panel, "Header");
  // The same place that a header gets in the level's other popups: half the panel's height of
  // 1100, less 60.
  Place(header, {700, 130}, {0, 490});
  Picture(header, layout.headerSprite.c_str());
  Label(header, "Title", 46, {660, 120}, {}, Color::White()).SetText(layout.title);

  GameObject& goals = Child(panel, "RemainedTargets");
  Place(goals, {760, 200}, {0, 300});
  Picture(goals, "panel_light");
  Row(goals, 24);
  // Left empty here; the view fills it with the missing goals when the controller starts.
  popup.remainedTargetsContainer = &goals.transform();

  GameObject& offer = Child(panel, "Offer");
  Place(offer, {760, 260}, {0, 40});
  GameObject& badges = Child(offer, "Badges");
  // Badges and text share the offer's box of 260: the badges reach from -5 to 125 and the text
  // from -115 to -25.
  Place(badges, {700, 130}, {0, 60});
  Row(badges, 10);
  popup.badgesContainer = &badges.transform();
  popup.extraItemsText = &Label(offer, "ExtraItems", 36, {740, 90}, {0, -70});

  popup.buyMovesButton = &PressButton(panel, "BuyMovesButton", "button_green", {460, 140}, {0, -230});
  // The buy button carries two faces of the same size, one with the coin price and one for the
  // booster. The view keeps both so that it can show the one that fits the player's stock.
  GameObject& normal = Child(popup.buyMovesButton->gameObject(), "Normal");
  Place(normal, {440, 130});
  GameObject& coin = Child(normal, "Coin");
  Place(coin, {70, 70}, {-120, 0});
  Picture(coin, "icon_coin");
  // The coin covers -155 to -85 and the price label -80 to 160, so the two do not overlap.
  popup.priceText = &Label(normal, "Price", 52, {240, 120}, {40, 0}, Color::White());
  popup.normalBuyButton = &normal;
  // Starts hidden, so the price face is the one seen until the offer is first shown.
  GameObject& booster = Hidden(Child(popup.buyMovesButton->gameObject(), "Booster"));
  Place(booster, {440, 130});
  Label(booster, "Label", 48, {420, 120}, {}, Color::White()).SetText("Use Booster");
  popup.boosterBuyButton = &booster;

  popup.giveUpButton = &PressButton(panel, "GiveUpButton", "button_red", {360, 110}, {0, -420});
  Label(popup.giveUpButton->gameObject(), "Label", 44, {340, 100}, {}, Color::White()).SetText(layout.giveUpLabel);

  // Above the panel, the running promotions' pages for a lost level (an event's teaser, a pass's ticket
  // offer), one page each, swiped sideways.
  GameObject& promotions = Child(root, "Placements");
  // The header's top edge is at 515 in the root, and this strip covers 590 to 810, which leaves 75
  // between them.
  Place(promotions, {PlacementPageSize.x, PlacementPageSize.y}, {0, 700});
  promotions.AddComponent<ui::HorizontalSlidePanelController>().slideWidth = PlacementPageSize.x;
  auto& slot = promotions.AddComponent<ui::HorizontalSlidePanelPlacementController>();
  // The place selects which promotions go in, and the template path names the page made for each;
  // that path must be the one registered below.
  slot.place = app::UIPlacement::LosePopup;
  slot.slideTemplate = PlacementPagePath;
}

// One page of the lost level's promotions: the element sits in its middle.
void PlacementPage(GameObject& root) {
  Place(root, {PlacementPageSize.x, PlacementPageSize.y});
  root.AddComponent<gui::CanvasGroup>();
}

}  // namespace

const std::string& LosePopupPath(const app::UIPrefabs& prefabs, std::string_view id) {
  // Paired by position with LosePopupIds, so a change of order or a new id has to be made in both
  // lists.
  static constexpr std::array<std::string app::UIPrefabs::*, 8> Paths{
      &app::UIPrefabs::LosePopup,          &app::UIPrefabs::HardLevelLosePopup,
      &app::UIPrefabs::SuperHardLevelLosePopup, &app::UIPrefabs::nlLosePopup,
      &app::UIPrefabs::nlHardLevelLosePopup, &app::UIPrefabs::nlSuperHardLevelLosePopup,
      &app::UIPrefabs::catEventLevelLosePopup, &app::UIPrefabs::clanHelpTeamMateLoseLevelPopup};
  return LayoutPath(prefabs, LosePopupIds, Paths, id, "LosePopup", "lose popup");
}

LosePopupLayouts ParseLosePopupLayouts(std::string_view text, const std::string& source) {
  json::FieldReader<app::ConfigLoadError> reader{source};
  const json::Json root = reader.Parse(text);
  // ReadRoot expects an object, so another kind of root is refused first.
  if (!root.is_object()) reader.Fail("not a JSON object");
  LosePopupLayouts layouts;
  reader.ReadRoot(root, layouts);
  CheckLayoutIds(reader, layouts.layouts, LosePopupIds, "layouts", "lose popup");
  return layouts;
}

void RegisterLosePopupTemplates(const app::UIPrefabs& prefabs) {
  // The normal popup's path marks the set as registered, and a second call returns before it reads
  // the file.
  if (engine::Resources::HasTemplate(prefabs.LosePopup)) return;
  const auto text = engine::Resources::LoadText(LayoutsPath);
  if (!text) throw app::ConfigLoadError(LayoutsPath, "", "the file is missing");
  RemainedTargetItemController::RegisterTemplates(prefabs);
  // The page has its own check, since its path does not come from the prefab table and the check
  // above does not cover it.
  if (!engine::Resources::HasTemplate(PlacementPagePath))
    engine::Resources::RegisterTemplate(PlacementPagePath, PlacementPage, "LosePopupPage");
  // The loop binds to a member of the returned value, which keeps the whole value alive until the
  // loop ends. The elements are not const, so their layouts can be moved out.
  for (LosePopupLayout& layout : ParseLosePopupLayouts(*text, LayoutsPath).layouts) {
    const std::string& path = LosePopupPath(prefabs, layout.id);
    // An unknown icon layout fails here, naming it, and not when a level is lost.
    (void)RemainedTargetItemController::TemplatePath(prefabs, layout.remainedTargetLayout);
    // The layout is moved last, after its id and icon layout have been read. The lambda then owns
    // it for as long as the template is kept.
    engine::Resources::RegisterTemplate(path, [layout = std::move(layout)](GameObject& root) {
      BuildLosePopup(root, layout);
    });
  }
}

}  // namespace tilvane::level
