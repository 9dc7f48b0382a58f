/*
 * Builds the fashion scene's popups, task card and shop card in code, as trees of game objects
 * whose controllers get pointers to their widgets. Register ties each builder to a resource path,
 * and the builder later fills the root it is handed. The popups start from the shared titled frame
 * and add to its Panel, so the frame call comes first in each. Nothing here reads game state:
 * texts and pictures are defaults, and the pointers set here are how the controllers reach the
 * widgets.
 */
#include "side_games/fashion/scene/FashionSceneTemplates.h"

#include <string>
#include <tuple>

#include "economy/screens/PurchaseButtonController.h"
#include "meta/map/tasklist/TaskListControllerParent.h"
#include "meta/map/tasklist/TaskListEntityController.h"
#include "meta/map/tasklist/TaskListProgressBarParent.h"
#include "meta/map/tasklist/TaskListTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/VerticalLayoutGroup.h"
#include "platform/gui/WidgetBuilder.h"
#include "side_games/fashion/FashionUIPrefabs.h"
#include "side_games/fashion/scene/FashionGameInfoPopupController.h"
#include "side_games/fashion/scene/FashionShopController.h"
#include "side_games/fashion/scene/FashionShopOfferController.h"
#include "side_games/fashion/scene/FashionTaskListController.h"
#include "side_games/fashion/scene/FashionTaskListProgressBarController.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/TitledPopupFrame.h"

namespace tilvane::side_games {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

constexpr engine::Vector2 PanelSize{880, 1500};
constexpr const char* CashSprite = "sprites/cashIcon";

void BuildProgressBar(GameObject& list, meta::TaskListControllerParent& body) {
  GameObject& barObject = Child(list, "ProgressBar");
  Place(barObject, {760, 90}, {0, 430});
  auto& bar = barObject.AddComponent<FashionTaskListProgressBarController>();
  auto& parent = barObject.AddComponent<meta::TaskListProgressBarParent>();
  bar.taskListControllerParent = &body;
  GameObject& sliderObject = Child(barObject, "Slider");
  Place(sliderObject, {680, 40});
  Picture(sliderObject, "panel", Color{0.3f, 0.22f, 0.15f, 1.0f});
  GameObject& fill = Child(sliderObject, "Fill");
  auto& fillRect = Place(fill, {});
  fillRect.StretchToParent();
  Picture(fill, "panel", Color{0.95f, 0.45f, 0.65f, 1.0f});
  auto& slider = sliderObject.AddComponent<gui::Slider>();
  slider.fillRect = &fillRect;
  slider.interactable = false;
  bar.slider = &slider;
  // The two markers sit on the ends of the track: it is 680 wide, so they stand at -340 and 340. A
  // change of the width must move both.
  GameObject& start = Child(barObject, "SliderStart");
  Place(start, {1, 1}, {-340, 0});
  GameObject& end = Child(barObject, "SliderEnd");
  Place(end, {1, 1}, {340, 0});
  parent.sliderStartPosition = &start.transform();
  parent.sliderEndPosition = &end.transform();
  GameObject& boxes = Child(barObject, "RewardBoxes");
  Place(boxes, {760, 90});
  bar.rewardBoxContainer = &boxes.transform();
  bar.showRewardsBubbleInDownDirection = true;
}

// An empty path is skipped, and a path already taken keeps its first builder, so registering again
// does nothing. The builder is a plain function without captures, so it has only the root to work
// from.
void RegisterOnce(const std::string& path, void (*build)(GameObject&), const char* name) {
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, build, name);
}

}  // namespace

void FashionSceneTemplates::BuildTaskListPopup(GameObject& root) {
  ui::BuildTitledPopupFrame(root, "popup.fashionTasks", "Fashion tasks");
  GameObject& panel = root.transform().Find("Panel")->gameObject();
  panel.GetComponent<gui::RectTransform>()->sizeDelta = PanelSize;
  // The panel is 1500 high, so its top edge is at 750 and the title stands 100 below it.
  panel.transform().Find("Title")->gameObject().GetComponent<gui::RectTransform>()->anchoredPosition = {0, 650};
  auto& host = root.AddComponent<FashionTaskListController>();

  GameObject& main = Child(panel, "TaskListTab");
  Place(main, {800, 1300}, {0, -60});
  auto& body = main.AddComponent<meta::TaskListControllerParent>();
  host.body = &body;
  body.popupCanvasGroup = &main.AddComponent<gui::CanvasGroup>();

  GameObject& balance = Child(main, "CashBalance");
  Place(balance, {220, 80}, {270, 550});
  GameObject& cash = Child(balance, "Cash");
  Place(cash, {64, 64}, {-60, 0});
  Picture(cash, CashSprite);
  // The shared list speaks of stars; here its star fields get the cash icon and the cash count.
  body.starInitialPosition = &cash.transform();
  body.numberOfStarsText = &Label(balance, "Count", 44, {140, 80}, {30, 0}, Ink);
  GameObject& rewardTarget = Child(balance, "RewardTarget");
  body.rewardTarget = &Place(rewardTarget, {60, 60});

  GameObject& tasks = Child(main, "Tasks");
  Place(tasks, {800, 900}, {0, -150});
  body.parentTasksContainer = &tasks;
  GameObject& cards = Child(tasks, "Cards");
  Place(cards, {800, 900});
  // The cards are added under this later; the column stacks them from the top with 16 units
  // between, so they need no positions of their own.
  auto& column = cards.AddComponent<gui::VerticalLayoutGroup>();
  column.spacing = 16.0f;
  column.childAlignment = gui::TextAnchor::UpperCenter;
  body.taskEntitiesContainer = &cards.transform();
  GameObject& noTask = Child(main, "NoTaskAvailable");
  Place(noTask, {760, 200}, {0, -100});
  body.noTaskAvailableText = &Label(noTask, "Text", 44, {760, 200}, {}, Ink);
  body.noTaskAvailableText->SetText("Every look is done for now. New tasks come soon!");
  BuildProgressBar(main, body);
  // An assignment, so it must come before the gift view's group is added to the list; afterwards
  // it would drop that group.
  body.canvasGroups = {body.popupCanvasGroup};

  GameObject& flying = Child(panel, "FlyingCash");
  Place(flying, PanelSize);
  body.starParent = &flying.transform();
  body.starPrefab = meta::TaskListTemplates::StarPath;

  GameObject& opening = Child(panel, "RewardOpening");
  Place(opening, PanelSize);
  // The gift view is a sibling of the tab with its own canvas group, so that either can be faded
  // without the other.
  body.rewardOpeningCanvasGroup = &opening.AddComponent<gui::CanvasGroup>();
  GameObject& openingPlace = Child(opening, "BoxOpeningPosition");
  Place(openingPlace, {1, 1}, {0, 60});
  // The bar was built before this place existed, so it is found again and linked here; that needs
  // BuildProgressBar to have run under the tab. True makes the search include inactive objects.
  main.GetComponentInChildren<FashionTaskListProgressBarController>(true)->boxOpeningPosition = &openingPlace.transform();
  body.descriptionText = &Label(opening, "Description", 44, {760, 100}, {0, -230}, Ink);
  body.descriptionText->SetText("You opened a gift!");
  gui::Button& claim = PressButton(opening, "RewardOpeningButton", "button_green", {320, 120}, {0, -460});
  Label(claim.gameObject(), "Label", 48, {320, 120}, {}, Color::White()).SetText("Claim");
  body.rewardOpeningButton = &claim;
  body.canvasGroups.push_back(body.rewardOpeningCanvasGroup);

  // Hangs from the root and is far larger than the panel, 4000 by 4000 against 880 by 1500, so it
  // also covers what lies around the popup. It stays inactive until switched on through
  // blockOverlay.
  GameObject& overlay = Child(root, "BlockOverlay");
  Place(overlay, {4000, 4000});
  Picture(overlay, "white", Color::Clear(), true);
  overlay.SetActive(false);
  body.blockOverlay = &overlay;
}

void FashionSceneTemplates::BuildTaskListEntity(GameObject& root) {
  // The shared card is built first, then only its button picture is swapped. If the card has no
  // such button or picture, it stays as built.
  meta::TaskListTemplates::BuildEntity(root);
  // The fashion tasks are paid with cash.
  auto* card = root.GetComponent<meta::TaskListEntityController>();
  if (card != nullptr && card->buttonStar != nullptr)
    if (auto* icon = card->buttonStar->gameObject().GetComponent<gui::Image>()) icon->sprite = CashSprite;
}

void FashionSceneTemplates::BuildInfoPopup(GameObject& root) {
  ui::BuildTitledPopupFrame(root, "popup.fashionInfo", "The fashion house");
  root.AddComponent<FashionGameInfoPopupController>();
  GameObject& panel = root.transform().Find("Panel")->gameObject();
  gui::Text& body = Label(panel, "Body", 36, {760, 360}, {0, -80}, Ink);
  body.SetText("Win levels while the fashion house is open to earn cash. Spend cash on tasks to dress up the "
               "rooms, and fill the bar to open its gifts.");
  // The English text is set directly, and the label is then tied to its key for the translated
  // one.
  ui::LocalizedLabel::Attach(body, "popup.fashionInfoBody");
}

void FashionSceneTemplates::BuildShop(GameObject& root) {
  ui::BuildTitledPopupFrame(root, "popup.fashionShop", "Fashion shop");
  GameObject& panel = root.transform().Find("Panel")->gameObject();
  panel.GetComponent<gui::RectTransform>()->sizeDelta = {880, 1000};
  panel.transform().Find("Title")->gameObject().GetComponent<gui::RectTransform>()->anchoredPosition = {0, 400};
  auto& shop = root.AddComponent<FashionShopController>();
  GameObject& cards = Child(panel, "Cards");
  Place(cards, {820, 460}, {0, 40});
  // Three cards of 250 with two gaps of 20 take 790 of the 820 units; a fourth would need 1060 and
  // overrun the row.
  auto& row = cards.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 20.0f;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  shop.cardsContainer = &cards.transform();
  Label(panel, "Hint", 34, {780, 90}, {0, -280}, Ink).SetText("Win levels to earn more cash!");
  shop.playButton = &PressButton(panel, "PlayButton", "button_orange", {340, 120}, {0, -400});
  Label(shop.playButton->gameObject(), "Label", 48, {340, 120}, {}, Color::White()).SetText("Play");
}

void FashionSceneTemplates::BuildShopCard(GameObject& root) {
  constexpr float Width = 250.0f;
  Place(root, {Width, 440});
  Picture(root, "panel_light");
  auto& card = root.AddComponent<FashionShopOfferController>();
  GameObject& icon = Child(root, "Icon");
  Place(icon, {150, 150}, {0, 100});
  card.iconImage = &Picture(icon, CashSprite);
  GameObject& amount = Child(root, "CashAmount");
  Place(amount, {Width - 20.0f, 60}, {0, -10});
  GameObject& cash = Child(amount, "Cash");
  Place(cash, {48, 48}, {-60, 0});
  Picture(cash, CashSprite);
  card.cashAmount = &Label(amount, "Count", 44, {140, 60}, {30, 0}, Ink);

  GameObject& badges = Child(root, "Badges");
  Place(badges, {Width, 60}, {0, 200});
  card.badges = &badges;
  // Both badges are built in the same place, so they would overlap if shown together. The name
  // also picks the card's field: a name other than MostPopularBadge goes to mostValueBadge.
  for (auto [name, text, sprite] : {std::tuple{"MostPopularBadge", "Popular", "button_blue"},
                                    std::tuple{"MostValueBadge", "Best value", "button_red"}}) {
    GameObject& badge = Child(badges, name);
    Place(badge, {200, 56});
    Picture(badge, sprite);
    Label(badge, "Text", 30, {190, 56}, {}, Color::White()).SetText(text);
    (std::string(name) == "MostPopularBadge" ? card.mostPopularBadge : card.mostValueBadge) = &badge;
  }

  // Two ways to buy share one place and size, 210 by 90 at -150: this button with a coin price,
  // and the purchase button below. Both are built active, and the card's controller gets a pointer
  // to each.
  card.buyButton = &PressButton(root, "BuyButton", "button_green", {Width - 40.0f, 90}, {0, -150});
  GameObject& coin = Child(card.buyButton->gameObject(), "Coin");
  Place(coin, {50, 50}, {-60, 0});
  Picture(coin, "coin");
  card.buyCoinAmountText = &Label(card.buyButton->gameObject(), "Price", 38, {130, 80}, {25, 0}, Color::White());

  GameObject& buttonRoot = Child(root, "PurchaseButton");
  Place(buttonRoot, {Width - 40.0f, 90}, {0, -150});
  // Normal, discount, free and unavailable are four faces on the same rectangle, all built active;
  // which one shows is left to the controller that gets these pointers.
  auto& button = buttonRoot.AddComponent<economy::PurchaseButtonController>();
  button.normalButton = &PressButton(buttonRoot, "Normal", "button_green", {Width - 40.0f, 90}, {});
  button.priceText = &Label(button.normalButton->gameObject(), "Price", 30, {Width - 60.0f, 80}, {}, Color::White());
  button.discountButton = &PressButton(buttonRoot, "Discount", "button_green", {Width - 40.0f, 90}, {});
  // The two prices fit one 90 high button: the current one spans -38 to 2, the original 7 to 37,
  // so they do not touch.
  button.discountCurrentPriceText =
      &Label(button.discountButton->gameObject(), "Current", 30, {Width - 60.0f, 40}, {0, -18}, Color::White());
  button.discountOriginalPriceText =
      &Label(button.discountButton->gameObject(), "Original", 22, {Width - 60.0f, 30}, {0, 22}, Color::White());
  GameObject& freeLabel = Child(buttonRoot, "Free");
  Place(freeLabel, {Width - 40.0f, 90});
  Label(freeLabel, "Text", 32, {Width - 60.0f, 80}, {}, Color::White()).SetText("Free");
  button.freeLabel = &freeLabel;
  GameObject& unavailable = Child(buttonRoot, "Unavailable");
  Place(unavailable, {Width - 40.0f, 90});
  Label(unavailable, "Text", 26, {Width - 60.0f, 80}, {}).SetText("Unavailable");
  button.unavailableLabel = &unavailable;
  card.purchaseButtonController = &button;
}

// Three paths come from the prefab settings, the shop's two from the caller. It must run before
// these templates are asked for; should two paths be equal, the earlier line below wins.
void FashionSceneTemplates::Register(const FashionUIPrefabs& prefabs, const std::string& shopPath,
                                     const std::string& cardPath) {
  RegisterOnce(prefabs.fashionInfoPopup, BuildInfoPopup, "FashionInfoPopup");
  RegisterOnce(prefabs.fashionTaskListPopup, BuildTaskListPopup, "FashionTaskListPopup");
  RegisterOnce(prefabs.fashionTaskListEntity, BuildTaskListEntity, "FashionTaskListEntity");
  RegisterOnce(shopPath, BuildShop, "FashionShop");
  RegisterOnce(cardPath, BuildShopCard, "FashionShopCard");
}

}  // namespace tilvane::side_games
