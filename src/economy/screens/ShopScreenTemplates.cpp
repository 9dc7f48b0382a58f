/*
 * Builds the shop canvas's object tree in code and registers it as a template under the path that
 * the UI prefabs name. The builder creates the widgets and stores pointers to them in the
 * controller's public fields, while the cards themselves are left to ShopCanvasController.
 * Positions are fixed offsets within a 1000 by 1500 panel, so moving one block means checking its
 * neighbours.
 */
#include "economy/screens/ShopScreenTemplates.h"

#include "app/config/UIPrefabs.h"
#include "economy/screens/LuckyWheelCustomRewardCanvasController.h"
#include "economy/screens/ShopCanvasController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "app/config/OfferPlacementInfo.h"
#include "platform/gui/Button.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/EmailReceiptCheckboxController.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/UIPlacementSlots.h"

namespace tilvane::economy {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

void BuildShopCanvas(GameObject& root) {
  ScreenRoot(root, ShopCanvasController::SortingOrder);
  // The controller is added early and its views are filled in below. They must all be set before
  // its Inject runs, because Inject wires the buttons and makes the cards once, silently passing
  // over any view that is null.
  auto& shop = root.AddComponent<ShopCanvasController>();
  GameObject& backdrop = Child(root, "Backdrop");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(backdrop, "white", Color{0, 0, 0, 0.6f}, true);

  GameObject& panel = Child(root, "Panel");
  Place(panel, {1000, 1500});
  Picture(panel, "popup_bg", Color::White(), true);
  GameObject& header = Child(panel, "Header");
  Place(header, {600, 120}, {0, 670});
  Picture(header, "header");
  Label(header, "Title", 48, {560, 110}, {}, Color::White()).SetText("Shop");

  GameObject& close = Child(panel, "CloseButton");
  auto& closeRect = Place(close, {100, 100});
  // Both anchors sit on the panel's top right corner, so the -30 offsets pull the button inwards
  // from that corner and keep it there if the panel's size changes.
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  shop.closeButton = &close.AddComponent<gui::Button>();

  GameObject& bundles = Child(panel, "BundlePacks");
  Place(bundles, {960, 380}, {0, 400});
  shop.bundlePacksParent = &bundles.transform();
  GameObject& coins = Child(panel, "CoinPacks");
  Place(coins, {960, 380}, {0, 0});
  shop.coinPacksParent = &coins.transform();

  // Visible only while the page is collapsed: ShowCards hides it on expanding, when a second row
  // of coin cards may appear 400 units below the first.
  shop.expandButton = &PressButton(panel, "ExpandButton", "button_blue", {320, 90}, {0, -300});
  Label(shop.expandButton->gameObject(), "Text", 34, {300, 80}, {}, Color::White()).SetText("More offers");

  // The running offers' and events' cards for the shop, in a row under the packs.
  GameObject& placements = Child(panel, "Placements");
  Place(placements, {960, 200}, {0, -520});
  auto& row = placements.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 24;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  auto& slot = placements.AddComponent<ui::SimpleUIPlacementController>();
  slot.place = app::UIPlacement::Shop;
  // The slot fills the same object that carries the layout group, so the cards put there are
  // spaced and centred by the row without positions of their own.
  slot.contentContainer = &placements.transform();

  // Receipts by e-mail, where the shop offers them; elsewhere the row removes itself.
  GameObject& receipt = Child(panel, "ReceiptEmailRow");
  Place(receipt, {760, 90}, {0, -680});
  auto& checkbox = receipt.AddComponent<ui::EmailReceiptCheckboxController>();
  GameObject& box = Child(receipt, "Checkbox");
  Place(box, {70, 70}, {-340, 0});
  Picture(box, "Settings/Input", Color::White(), true);
  checkbox.button = &box.AddComponent<gui::Button>();
  GameObject& tick = Child(box, "Tick");
  Place(tick, {64, 64});
  Picture(tick, "goal_tick");
  checkbox.tickObject = &Hidden(tick);
  gui::Text& label = Label(receipt, "Label", 34, {640, 80}, {50, 0});
  label.SetText("E-mail me my purchase receipts");
  ui::LocalizedLabel::Attach(label, "shop.receiptEmail");
}

}  // namespace

void RegisterShopScreenTemplates(const app::UIPrefabs& prefabs) {
  // A template already under this path is kept, which also makes a repeated call harmless for the
  // shop canvas. The lucky wheel's screen is handed its path without a check here.
  if (!engine::Resources::HasTemplate(prefabs.ShopCanvas))
    engine::Resources::RegisterTemplate(prefabs.ShopCanvas, BuildShopCanvas);
  LuckyWheelCustomRewardCanvasController::RegisterTemplate(prefabs.luckyWheelRewardCanvas);
}

}  // namespace tilvane::economy
