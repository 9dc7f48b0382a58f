/*
 * Builds the widget trees of the level popups in code and registers each builder as a template
 * under a path from the prefab table. RegisterPreLevelPopupTemplates is the entry: it registers
 * the fixed builders first, then reads the layout file and registers one BuildPreLevelPopup
 * closure per layout, with the level context derived from the layout's id. A builder creates the
 * objects, sets their starting text and visibility, and hands the parts its controllers need to
 * them as raw pointers into the same tree.
 */
#include "level_scene/popups/PreLevelPopupTemplates.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "app/config/ConfigLoadError.h"
#include "app/config/UIPrefabs.h"
#include "economy/screens/PreLevelPopupAdController.h"
#include "economy/screens/BuyItemPopupController.h"
#include "level_scene/popups/CatEventLevelPopupController.h"
#include "level_scene/popups/HintUsePowerUpPopupController.h"
#include "level_scene/popups/RocketCannonHelpPopupController.h"
#include "live_events/screens/MedalRaceScreenTemplates.h"
#include "live_events/screens/RaceScreenTemplates.h"
#include "live_events/screens/RopeTemplate.h"
#include "level_scene/popups/PopupLayoutIds.h"
#include "level_scene/popups/PowerUpButtonController.h"
#include "level_scene/popups/PreLevelLostHeartController.h"
#include "level_scene/popups/PreLevelPopupController.h"
#include "level_scene/popups/PreLevelPopupFactory.h"
#include "level_scene/popups/PreLevelPopupMainViewController.h"
#include "level_scene/popups/TargetIconController.h"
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
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::level {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Serves both as the resource to load and as the source name in load errors, so an error names the
// path that was read.
constexpr const char* LayoutsPath = "ui/PreLevelPopupLayouts";
// Drawn by the main camera on the interface's layer, above the map's screens and its heads-up display, like
// every popup.
constexpr int SortingOrder = 500;
// The buy popup opens over the pre-level popup and over the level's booster bar.
constexpr int BuyItemSortingOrder = 510;
// One row of the power-up bar. `skeleton` names both the still picture and the animation data, so
// the two must exist under the same name; `x` is the button's offset from the middle of the row.
struct PowerUpLook {
  app::PowerUpType type;
  const char* name;
  const char* skeleton;
  float x;
};

// The row has no layout group, so these offsets alone keep the buttons apart: centres 250 apart
// and a width of 210 leave gaps of 40, and the outer edges at 355 on either side fit the 760-wide
// row. The order here is also the order of the popup's powerUpButtons.
constexpr std::array<PowerUpLook, 3> PowerUps{{{app::PowerUpType::BombBlaster, "BombBlasterButton", "bomb", -250},
                                               {app::PowerUpType::Rainbow, "RainbowButton", "rainbow", 0},
                                               {app::PowerUpType::DoubleRocket, "DoubleRocketButton", "rocket", 250}}};

// Builds one button under `container` and points its controller at every part. The controller's
// otherButtons stays empty here, because the siblings may not exist yet; BuildPreLevelPopup links
// them once all are built.
PowerUpButtonController& BuildPowerUpButton(GameObject& container, const PowerUpLook& look) {
  GameObject& root = Child(container, look.name);
  Place(root, {210, 210}, {look.x, 0});
  auto& b = root.AddComponent<PowerUpButtonController>();
  b.powerUpType = look.type;
  b.defaultSprite = "circle";
  b.selectedSprite = "ring";
  b.lockModeBackground = "button_grey";
  b.unlockModeBackground = "panel_light";
  b.backgroundImage = &Picture(root, "panel_light");
  b.button = &PressButton(root, "Button", b.defaultSprite, {190, 190}, {});
  // PressButton returns only the Button, so the image it drew is looked up on the same object.
  b.buttonImage = b.button->gameObject().GetComponent<gui::Image>();
  GameObject& icon = Child(b.button->gameObject(), "Icon");
  Place(icon, {140, 140});
  // The power-up's picture under its animation, which draws nothing of its own.
  Picture(icon, look.skeleton).preserveAspect = true;
  auto& skeleton = icon.AddComponent<anim::SkeletonAnimation>();
  skeleton.skeletonDataName = look.skeleton;
  b.icons.push_back(&skeleton);
  // Starts hidden, as do the tick, the infinite ribbon, the lock and its description; the count
  // frame and the plus start visible.
  b.selectionEffects = &Hidden(Child(root, "SelectionEffects"));
  Place(*b.selectionEffects, {230, 230});
  Picture(*b.selectionEffects, "ring", Color{1.0f, 0.85f, 0.2f, 1.0f});
  // Groups the count, plus, tick and ribbon under one object. The selection effects and the lock
  // are its siblings, so hiding this group leaves them as they are.
  b.topCanvas = &Child(root, "Top");
  Place(*b.topCanvas, {210, 210});
  b.countFrame = &Child(*b.topCanvas, "CountFrame");
  Place(*b.countFrame, {70, 70}, {70, -70});
  Picture(*b.countFrame, "dot", Color{0.1f, 0.35f, 0.7f, 1.0f});  // dark enough for white figures
  b.countText = &Label(*b.countFrame, "Count", 40, {70, 70}, {}, Color::White());
  // The plus, the tick and the count frame share the spot {70, -70} and the same size, so two of
  // them shown together lie on top of each other.
  b.plusIcon = &Child(*b.topCanvas, "Plus");
  Place(*b.plusIcon, {70, 70}, {70, -70});
  Picture(*b.plusIcon, "dot", Color{0.15f, 0.45f, 0.15f, 1.0f});
  Label(*b.plusIcon, "Label", 48, {70, 70}, {}, Color::White()).SetText("+");
  b.tickIcon = &Hidden(Child(*b.topCanvas, "Tick"));
  Place(*b.tickIcon, {70, 70}, {70, -70});
  Picture(*b.tickIcon, "dot", Color{0.15f, 0.45f, 0.15f, 1.0f});
  Label(*b.tickIcon, "Label", 40, {70, 70}, {}, Color::White()).SetText("OK");
  // The ribbon is 56 high and centred at -95, so it reaches down to -123, 18 units below the
  // button's lower edge at -105.
  b.infiniteRibbon = &Hidden(Child(*b.topCanvas, "InfiniteRibbon"));
  Place(*b.infiniteRibbon, {190, 56}, {0, -95});
  Picture(*b.infiniteRibbon, "pill", Color{0.55f, 0.3f, 0.8f, 1.0f});
  b.infiniteText = &Label(*b.infiniteRibbon, "Time", 36, {190, 56}, {}, Color::White());
  b.lockMask = &Hidden(Child(root, "Lock"));
  Place(*b.lockMask, {190, 190});
  Picture(*b.lockMask, "circle", Color{0, 0, 0, 0.55f});
  b.lockDescriptionButton = &PressButton(*b.lockMask, "LockButton", "white", {190, 190}, {});
  // Alpha 0 keeps the image on the button but lets the mask's darkened circle show through. The
  // button is a child of the mask, so it appears and disappears with the lock.
  b.lockDescriptionButton->gameObject().GetComponent<gui::Image>()->color = Color{0, 0, 0, 0};
  // The bubble sits above the button: its lower edge is at 170 - 60 = 110, five units over the
  // button's upper edge at 105. It is a child of the root and not of the mask, so it is shown and
  // hidden separately from the lock.
  b.lockDescription = &Hidden(Child(root, "LockDescription"));
  Place(*b.lockDescription, {320, 120}, {0, 170});
  Picture(*b.lockDescription, "panel");
  b.lockDescriptionText = &Label(*b.lockDescription, "Text", 30, {300, 110}, {});
  return b;
}

// Builds one pre-level popup from its layout record. The root's components come first, then the
// panel with its header, then the content, since later parts are attached to earlier ones. The
// layout's flags decide which optional widgets exist; a pointer belonging to a widget that is not
// built keeps its controller's default.
void BuildPreLevelPopup(GameObject& root, const PreLevelPopupLayout& layout, app::CoreLevelContext context) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = SortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  auto& group = root.AddComponent<gui::CanvasGroup>();
  auto& ui = root.AddComponent<ui::PopupUIController>();
  ui.CanvasGroup = &group;
  auto& popup = root.AddComponent<PreLevelPopupController>();
  // The same flag creates the advert button and its badge further down, so the advert controller
  // and its widgets are either all present or all absent.
  if (layout.hasAdButton) root.AddComponent<economy::PreLevelPopupAdController>();

  GameObject& backdrop = Child(root, "BlurBackground");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  // The picture covers the whole canvas but starts fully transparent. The button and the blur
  // controller are added to this same object.
  Picture(backdrop, "white", Color{0, 0, 0, 0}, true);
  backdrop.AddComponent<gui::Button>();
  backdrop.AddComponent<ui::BlurBackgroundController>();

  GameObject& panel = Child(root, "Panel");
  Place(panel, {920, 1280}, {0, -40});
  Picture(panel, "popup_bg", Color::White(), true);

  GameObject& header = Child(panel, "Header");
  Place(header, {700, 130}, {0, 580});
  Picture(header, layout.headerSprite.c_str());
  // The header is shared with the level number: the title spans -300 to 120 and the number 120 to
  // 320, so they meet without a gap. Widening either box makes them overlap.
  Label(header, "Title", 44, {420, 120}, {-90, 0}, Color::White()).SetText(layout.title);

  GameObject& close = Child(panel, "CloseButton");
  auto& closeRect = Place(close, {110, 110});
  // Both anchors at {1, 1} tie the button to the panel's top right corner, so {-30, -30} is
  // measured from that corner and not from the middle.
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  ui._closeButton = &close.AddComponent<gui::Button>();

  // The rope hangs down the panel's left edge from under the header; the lucky-bet icon is its knot.
  popup.rope = &live_events::BuildRope(panel, {-430, 510});

  // Has the panel's size and centre, so offsets of its children read as offsets in the panel.
  GameObject& content = Child(panel, "Content");
  Place(content, {920, 1280});
  auto& view = content.AddComponent<PreLevelPopupMainViewController>();
  view.coreLevelContext = context;
  // The label hangs in the header, outside the content, although the content's view controller
  // holds it.
  view.levelNumberText = &Label(header, "LevelNumber", 52, {200, 120}, {220, 0}, Color::White());

  GameObject& goals = Child(content, "Goals");
  Place(goals, {760, 200}, {0, 330});
  Picture(goals, "panel_light");
  // The container stays empty here and the group spaces whatever is added later. Icons from
  // BuildTargetIcon are 160 wide, so four need 4 * 160 + 3 * 30 = 730 of the 760 units, while five
  // would need 920.
  auto& row = goals.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 30;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  view.goalsContainer = &goals.transform();

  GameObject& buttons = Child(content, "PowerUps");
  Place(buttons, {760, 240}, {0, 60});
  view.buttonsContainer = &buttons.transform();
  for (const PowerUpLook& look : PowerUps) popup.powerUpButtons.push_back(&BuildPowerUpButton(buttons, look));
  // A second pass is needed because a button's siblings are complete only after the first loop.
  // Each of the three buttons ends up with the two others and never with itself.
  for (PowerUpButtonController* button : popup.powerUpButtons) {
    for (PowerUpButtonController* other : popup.powerUpButtons) {
      if (other != button) button->otherButtons.push_back(other);
    }
  }

  if (layout.hasAdButton) {
    view.adButton = &PressButton(content, "ExtraMoveAdButton", "button_orange", {360, 110}, {0, -150});
    Label(view.adButton->gameObject(), "Label", 36, {340, 100}, {}, Color::White()).SetText("+1 Move");
    // The badge takes the advert button's place at {0, -150} and starts hidden, so the button is
    // what shows at first.
    view.extraMoveBadge = &Hidden(Child(content, "ExtraMoveBadge"));
    Place(*view.extraMoveBadge, {260, 90}, {0, -150});
    Picture(*view.extraMoveBadge, "pill", Color{0.3f, 0.75f, 0.3f, 1.0f});
    Label(*view.extraMoveBadge, "Label", 36, {240, 80}, {}, Color::White()).SetText("+1 Move");
  }
  // Decided by the layout's own flag and not by the context: an id that starts with "NL" does not
  // bring the reward frame by itself.
  if (layout.hasNLReward) {
    view.nlRewardFrame = &Hidden(Child(content, "NLReward"));
    Place(*view.nlRewardFrame, {300, 90}, {0, 200});
    Picture(*view.nlRewardFrame, "pill");
    GameObject& coin = Child(*view.nlRewardFrame, "Coin");
    Place(coin, {70, 70}, {-100, 0});
    Picture(coin, "icon_coin");
    view.nlRewardText = &Label(*view.nlRewardFrame, "Amount", 40, {180, 80}, {40, 0});
  }

  if (context == app::CoreLevelContext::MedalRace) {
    // The longer suffix has to be tested first: an id ending in "SuperHard" also ends in "Hard"
    // and would come out as Hard if the tests were swapped. Any other ending gives Normal.
    const app::LevelDifficulty difficulty = layout.id.ends_with("SuperHard") ? app::LevelDifficulty::SuperHard
                                            : layout.id.ends_with("Hard")    ? app::LevelDifficulty::Hard
                                                                             : app::LevelDifficulty::Normal;
    live_events::BuildMedalRacePreLevel(content, difficulty);
  }

  view.playButton = &PressButton(content, "PlayButton", "button_green", {460, 140}, {0, -500});
  // Sits on the content beside the view controller. The play button carries two labels in the same
  // place, and this controller gets both objects; the play label starts visible and the retry
  // label hidden.
  auto& lostHeart = content.AddComponent<PreLevelLostHeartController>();
  popup.lostHeart = &lostHeart;
  auto& play = Label(view.playButton->gameObject(), "PlayText", 56, {440, 130}, {}, Color::White());
  play.SetText(layout.playLabel);
  lostHeart.playText = &play.gameObject();
  auto& retry = Label(view.playButton->gameObject(), "RetryText", 56, {440, 130}, {}, Color::White());
  retry.SetText(layout.retryLabel);
  lostHeart.retryText = &Hidden(retry.gameObject());

  GameObject& character = Child(content, "Character");
  Place(character, {260, 300}, {-300, -320});
  auto& figure = Child(character, "Figure").AddComponent<anim::SkeletonAnimation>();
  figure.skeletonDataName = "pre_level_character";
  Place(figure.gameObject(), {220, 280});
  lostHeart.characters.push_back(&figure);
  lostHeart.characterContainer = &character;
  // The lost-heart controller and the popup hold the same container, so a change of its visibility
  // by one is seen by the other.
  popup.characterContainer = &character;
  // Starts hidden, level with the character. The character's box ends at -170 and the bubble
  // begins at 60 - 190 = -130, which leaves 40 units between them.
  lostHeart.loseHeartBubble = &Hidden(Child(content, "LoseHeartBubble"));
  Place(*lostHeart.loseHeartBubble, {380, 120}, {60, -320});
  Picture(*lostHeart.loseHeartBubble, "panel");
  GameObject& heart = Child(*lostHeart.loseHeartBubble, "Heart");
  Place(heart, {70, 70}, {-140, 0});
  Picture(heart, "icon_heart");
  Label(*lostHeart.loseHeartBubble, "Text", 30, {280, 110}, {40, 0}, Color::White()).SetText("You lost a life!");

  // The flag builds both races' popups at the same position, and the character is built
  // regardless. Which of them is visible is not chosen here.
  if (layout.hasRaceMiniPopups) {
    // The race's standings and what it offers, in the character's place.
    popup.knightRaceMiniPopup = &live_events::BuildRaceMiniPopup(content, live_events::RaceKind::Knight, {-230, -300});
    popup.spaceRaceMiniPopup = &live_events::BuildRaceMiniPopup(content, live_events::RaceKind::Space, {-230, -300});
  }
}

// Uses the same frame as TitledPopup, with two differences: the canvas sorts at 510 and not 500,
// and the title gets no text here. The title, count and price labels are handed to the controller
// as pointers and stay without text until something fills them.
void BuildBuyItemPopup(GameObject& root) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = BuyItemSortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  auto& group = root.AddComponent<gui::CanvasGroup>();
  auto& ui = root.AddComponent<ui::PopupUIController>();
  ui.CanvasGroup = &group;
  auto& popup = root.AddComponent<economy::BuyItemPopupController>();

  GameObject& backdrop = Child(root, "BlurBackground");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(backdrop, "white", Color{0, 0, 0, 0}, true);
  backdrop.AddComponent<gui::Button>();
  backdrop.AddComponent<ui::BlurBackgroundController>();

  GameObject& panel = Child(root, "Panel");
  Place(panel, {760, 720});
  Picture(panel, "popup_bg", Color::White(), true);
  GameObject& header = Child(panel, "Header");
  Place(header, {600, 120}, {0, 300});
  Picture(header, "header");
  popup.titleText = &Label(header, "Title", 44, {560, 110}, {}, Color::White());

  GameObject& close = Child(panel, "CloseButton");
  auto& closeRect = Place(close, {100, 100});
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  ui._closeButton = &close.AddComponent<gui::Button>();

  GameObject& item = Child(panel, "Item");
  Place(item, {220, 220}, {0, 90});
  Picture(item, "circle", Color{0.95f, 0.8f, 0.45f, 1.0f});
  // Centred at -90 with a height of 70, the count reaches 15 units below the item's circle, whose
  // lower edge is at -110.
  popup.countText = &Label(item, "Count", 48, {200, 70}, {0, -90});

  popup.buyButton = &PressButton(panel, "BuyButton", "button_green", {420, 130}, {0, -220});
  // The coin and the price are children of the button and so move and hide with it. The coin ends
  // at -85 and the price box starts at -80, so a larger coin would run into the price.
  GameObject& coin = Child(popup.buyButton->gameObject(), "Coin");
  Place(coin, {70, 70}, {-120, 0});
  Picture(coin, "icon_coin");
  popup.priceText = &Label(popup.buyButton->gameObject(), "Price", 52, {240, 120}, {40, 0}, Color::White());
}

// A popup over a dimmed backdrop: its canvas, a panel (800 x 820 unless `panelSize` says otherwise) and a header
// showing `title` 60 units below the panel's top; the panel is handed back through `panel` for the popup's own
// contents.
template <class Popup>
Popup& TitledPopup(GameObject& root, std::string_view title, GameObject*& panelOut,
                   engine::Vector2 panelSize = {800, 820}) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = SortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  auto& group = root.AddComponent<gui::CanvasGroup>();
  // Only the canvas group is set on this controller here. A popup that wants a close button
  // fetches the controller from the root afterwards and sets _closeButton itself.
  auto& ui = root.AddComponent<ui::PopupUIController>();
  ui.CanvasGroup = &group;
  auto& popup = root.AddComponent<Popup>();

  GameObject& backdrop = Child(root, "BlurBackground");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(backdrop, "white", Color{0, 0, 0, 0}, true);
  backdrop.AddComponent<gui::Button>();
  backdrop.AddComponent<ui::BlurBackgroundController>();

  GameObject& panel = Child(root, "Panel");
  Place(panel, panelSize);
  Picture(panel, "popup_bg", Color::White(), true);
  GameObject& header = Child(panel, "Header");
  // The offset follows the panel's height: 820 gives 410 - 60 = 350 and 720 gives 360 - 60 = 300.
  // As the header is 120 high, its upper edge lines up with the panel's.
  Place(header, {640, 120}, {0, panelSize.y * 0.5f - 60.0f});
  Picture(header, "header");
  Label(header, "Title", 44, {600, 110}, {}, Color::White()).SetText(title);
  // The panel is part of the root's tree, so the pointer stays usable after this function returns.
  panelOut = &panel;
  return popup;
}

void BuildHintUsePowerUpPopup(GameObject& root) {
  GameObject* panelObject = nullptr;
  auto& popup = TitledPopup<HintUsePowerUpPopupController>(root, "Free power-up!", panelObject);
  GameObject& panel = *panelObject;
  // TitledPopup adds this component, so the lookup has to come after that call; before it there
  // would be nothing to dereference.
  auto& ui = *root.GetComponent<ui::PopupUIController>();
  Label(panel, "Text", 34, {680, 120}, {0, 230}).SetText("Take it into your next try, on us.");

  GameObject& close = Child(panel, "CloseButton");
  auto& closeRect = Place(close, {100, 100});
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  ui._closeButton = &close.AddComponent<gui::Button>();

  GameObject& icon = Child(panel, "PowerUp");
  Place(icon, {240, 240}, {0, 20});
  // Starts as a plain circle; the controller keeps the image, so the sprite can be replaced for
  // the power-up on offer.
  popup.image = &Picture(icon, "circle");

  popup.usePowerUpButton = &PressButton(panel, "UseButton", "button_green", {420, 130}, {0, -260});
  Label(popup.usePowerUpButton->gameObject(), "Label", 52, {400, 120}, {}, Color::White()).SetText("Use");
}

// The popup's own controller gets no widgets, so the reference TitledPopup returns is ignored. The
// OK button serves as the close button, and there is no cross in the corner.
void BuildCatEventLevelPopup(GameObject& root) {
  GameObject* panelObject = nullptr;
  TitledPopup<CatEventLevelPopupController>(root, "Out of moves", panelObject, {800, 720});
  GameObject& panel = *panelObject;
  auto& ui = *root.GetComponent<ui::PopupUIController>();
  GameObject& cat = Child(panel, "Cat");
  Place(cat, {240, 240}, {0, 60});
  Picture(cat, "flower");
  Label(panel, "Text", 34, {680, 120}, {0, -120}).SetText("The cat's flowers wait for you on the map.");

  ui._closeButton = &PressButton(panel, "CloseButton", "button_green", {420, 130}, {0, -260});
  Label(ui._closeButton->gameObject(), "Label", 52, {400, 120}, {}, Color::White()).SetText("OK");
}

// Unlike the hint and cat popups, this one leaves _closeButton alone and gives its only button to
// its own controller.
void BuildRocketCannonHelpPopup(GameObject& root) {
  GameObject* panelObject = nullptr;
  auto& popup = TitledPopup<RocketCannonHelpPopupController>(root, "Rocket Cannon", panelObject);
  GameObject& panel = *panelObject;

  GameObject& icon = Child(panel, "Cannon");
  Place(icon, {220, 220}, {0, 150});
  Picture(icon, "sprites/rocketCannonIcon");
  Label(panel, "Text", 34, {680, 200}, {0, -60})
      .SetText("Win levels in a row to load paper planes. Blast special pieces to fill the cannon's bar: when it is full, it fires its planes onto the board.");

  popup.button = &PressButton(panel, "OkButton", "button_green", {420, 130}, {0, -290});
  Label(popup.button->gameObject(), "Label", 52, {400, 120}, {}, Color::White()).SetText("Got it");
}

// Adds no canvas, so the icon has to be placed under one. The picture's lower edge, 20 - 65 = -45,
// meets the upper edge of the amount, -70 + 25 = -45, so the two do not overlap.
void BuildTargetIcon(GameObject& root) {
  Place(root, {160, 180});
  auto& icon = root.AddComponent<TargetIconController>();
  GameObject& image = Child(root, "Image");
  Place(image, {130, 130}, {0, 20});
  icon.image = &Picture(image, "");
  icon.amountText = &Label(root, "Amount", 40, {160, 50}, {0, -70});
}

// Looks only at the first two letters, in upper case. Every other id counts as Main without an
// error, so an unknown id has to be caught elsewhere; registration does that by resolving the path
// first.
app::CoreLevelContext ContextOf(std::string_view id) {
  if (id.starts_with("NL")) return app::CoreLevelContext::NL;
  if (id.starts_with("MR")) return app::CoreLevelContext::MedalRace;
  return app::CoreLevelContext::Main;
}

}  // namespace

const std::string& PreLevelPopupPath(const app::UIPrefabs& prefabs, std::string_view id) {
  // Paired by position with PreLevelPopupFactory::Ids, so a new or moved id needs the same change
  // here, or a layout is registered under another one's path. The entries are pointers to members,
  // which lets one static table serve whatever prefab table is passed in.
  static constexpr std::array<std::string app::UIPrefabs::*, 10> Paths{
      &app::UIPrefabs::LevelStatusPopup,          &app::UIPrefabs::HardLevelStatusPopup,
      &app::UIPrefabs::SuperHardLevelStatusPopup, &app::UIPrefabs::nlPreLevelPopup,
      &app::UIPrefabs::nlHardPreLevelPopup,       &app::UIPrefabs::nlSuperHardPreLevelPopup,
      &app::UIPrefabs::clanHelpTeamMatePreLevelPopup, &app::UIPrefabs::medalRaceNormalPreLevel,
      &app::UIPrefabs::medalRaceHardPreLevel,     &app::UIPrefabs::medalRaceSuperHardPreLevel};
  return LayoutPath(prefabs, level::PreLevelPopupFactory::Ids, Paths, id, "PreLevelPopup", "pre-level popup");
}

PreLevelPopupLayouts ParsePreLevelPopupLayouts(std::string_view text, const std::string& source) {
  json::FieldReader<app::ConfigLoadError> reader{source};
  const json::Json root = reader.Parse(text);
  // Text such as [] is valid JSON but has no named fields, so it is refused before the fields are
  // read.
  if (!root.is_object()) reader.Fail("not a JSON object");
  PreLevelPopupLayouts layouts;
  reader.ReadRoot(root, layouts);
  // Checks against the same id list that PreLevelPopupPath uses, so the layouts returned here can
  // be resolved to paths.
  CheckLayoutIds(reader, layouts.layouts, level::PreLevelPopupFactory::Ids, "layouts", "pre-level popup");
  return layouts;
}

// The five fixed templates are each guarded by their own check, while the layouts are guarded as a
// group. If loading the layouts throws, the fixed ones stay registered; a later call skips them
// and tries the layout file again.
void RegisterPreLevelPopupTemplates(const app::UIPrefabs& prefabs) {
  if (!engine::Resources::HasTemplate(prefabs.TargetIcon)) {
    engine::Resources::RegisterTemplate(prefabs.TargetIcon, BuildTargetIcon);
  }
  if (!engine::Resources::HasTemplate(prefabs.rocketCannonHelpPopup))
    engine::Resources::RegisterTemplate(prefabs.rocketCannonHelpPopup, BuildRocketCannonHelpPopup);
  if (!engine::Resources::HasTemplate(prefabs.hintUsePowerUpPopup)) {
    engine::Resources::RegisterTemplate(prefabs.hintUsePowerUpPopup, BuildHintUsePowerUpPopup);
  }
  if (!engine::Resources::HasTemplate(prefabs.catLevelPopup)) {
    engine::Resources::RegisterTemplate(prefabs.catLevelPopup, BuildCatEventLevelPopup);
  }
  if (!engine::Resources::HasTemplate(prefabs.BuyItemPopup)) {
    engine::Resources::RegisterTemplate(prefabs.BuyItemPopup, BuildBuyItemPopup);
  }
  // This one path stands for all the layouts: once it is taken, the file is not read again, even
  // if another layout's path is still free.
  if (engine::Resources::HasTemplate(prefabs.LevelStatusPopup)) return;
  const auto text = engine::Resources::LoadText(LayoutsPath);
  if (!text) throw app::ConfigLoadError(LayoutsPath, "", "the file is missing");
  // The parsed layouts are a temporary that the loop keeps alive until it ends, and the element is
  // not const so that it can be moved from below. Parsing checks the whole file before the first
  // layout is registered.
  for (PreLevelPopupLayout& layout : ParsePreLevelPopupLayouts(*text, LayoutsPath).layouts) {
    const std::string& path = PreLevelPopupPath(prefabs, layout.id);
    const app::CoreLevelContext context = ContextOf(layout.id);
    // The closure takes over the layout because the parsed list is gone when a popup is built.
    // `path` and `context` must be worked out before this move empties layout.id; `path` refers to
    // the prefab table and so survives it.
    engine::Resources::RegisterTemplate(path, [layout = std::move(layout), context](GameObject& root) {
      BuildPreLevelPopup(root, layout, context);
    });
  }
}

}  // namespace tilvane::level
