/*
 * Builds the level scene's live-event warning cards in code and binds the factories that create
 * them. A constant table holds one row per single-event card: registration walks it to tie a
 * builder to the row's path, and installation walks it again to bind a factory under the row's id.
 * When a card is built, a view component is added to its root, Card puts the shared frame around
 * it, and the event's builder adds pictures and labels and stores them in the view's fields.
 * Templates must be registered before a factory creates from their path; InstallWarnings keeps
 * that order.
 */
#include "level_scene/popups/WarningTemplates.h"

#include <array>
#include <string>

#include "app/config/UIPrefabs.h"
#include "level_scene/BaseWarningController.h"
#include "level_scene/CatEventWarningController.h"
#include "level_scene/InstantShowDownWarningController.h"
#include "level_scene/LiveEventWarningViews.h"
#include "level_scene/MedalRaceWarningController.h"
#include "level_scene/MultipleWarningController.h"
#include "level_scene/NewMissionWarningController.h"
#include "level_scene/ParrotProgressionEventWarningController.h"
#include "level_scene/PassWarningController.h"
#include "level_scene/RocketCannonWarningController.h"
#include "level_scene/WarningEntities.h"
#include "live_events/CoreGameLiveEventsManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/FactoryBuilder.h"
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

namespace tilvane::level {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Over the lose and exit popups.
constexpr int SortingOrder = 40;

// One row of the card table. The rows are compile-time constants, so the path is held as a pointer
// to a member and is looked up in the actual prefab table at run time.
struct SingleCard {
  // Serves twice: as the id the card's factory is bound under and as the key BuildSingleCard picks
  // a builder by. Changing it in the table alone would send the card to the plain layout.
  const char* id;
  // The template's path in the prefab table, or null for a card of this scene's own (`ownPath`).
  std::string app::UIPrefabs::*path;
  const char* name;
  const char* icon;
  const char* text;
  const char* ownPath = nullptr;
};

// Registration and factory binding both take the path from here, so they agree on it. A row with a
// null `path` must give `ownPath`, since a std::string cannot be built from a null pointer.
std::string PathOf(const SingleCard& card, const app::UIPrefabs& prefabs) {
  return card.path != nullptr ? prefabs.*card.path : std::string(card.ownPath);
}

// The first five are the warning entities' own; the others are shown for the first event taking part in a
// level when no entity speaks for it.
constexpr std::array<SingleCard, 10> SingleCards{{
    {"SeasonPass", &app::UIPrefabs::seasonPassWarningPrefab, "SeasonPassWarning", "seasonPassCollectiveItemAddOn",
     "Win this level to complete your Season Pass step!"},
    {"RewardPass", &app::UIPrefabs::rewardPassWarning, "RewardPassWarning", "rewardPassCollectiveItemAddOn",
     "Win this level to complete your Reward Pass step!"},
    {"InstantShowDown", &app::UIPrefabs::instantShowDownWarningPrefab, "InstantShowDownWarning", "icon_star",
     "If you give up, you will lose your duel!"},
    {"NewMission", &app::UIPrefabs::newMissionWarningPrefab, "NewMissionWarning", "icon_star",
     "Win this level to reach your mission's reward!"},
    {"SuperBall", &app::UIPrefabs::superBallWarningPrefab, "SuperBallWarning", "superBallIcon",
     "If you give up, your Super Ball run ends!"},
    {"Parrot", &app::UIPrefabs::parrotEventWarningPrefab, "ParrotEventWarning", "sprites/ParrotProgressionEventJar1",
     "If you give up, the parrot's jar is emptied!"},
    {"LuckyBet", &app::UIPrefabs::luckyBetWarningPrefab, "LuckyBetWarning", "icon_coin",
     "If you give up, your Lucky Bet is lost!"},
    {"RocketCannon", &app::UIPrefabs::rocketCannonWarningPrefab, "RocketCannonWarning", "sprites/rocketCannonIcon",
     "If you give up, you will lose your rockets!"},
    {"MedalRace", &app::UIPrefabs::medalRaceWarningPrefab, "MedalRaceWarning", "medal_gold", ""},
    {"Cat", nullptr, "CatEventWarning", "Board/FlowerPot/Rose", "If you give up, you will lose a flower!",
     "UI/CatEventWarning"},
}};

// Five slots of 120 with four gaps of 16 need 664 units, which fits the row's 700 in BuildCatCard;
// a sixth would need 800.
constexpr int CatFlowers = 5;

// Builds the frame the cards share: canvas, dimmed backdrop, panel, title and give-up button. It
// fills the view's `canvasGroup` and `button`, so the caller adds the view to the root first and
// then hangs its own content on the returned panel.
GameObject& Card(GameObject& root, const char* name, BaseWarningController& view) {
  root.SetName(name);
  root.AddComponent<gui::RectTransform>().StretchToParent();
  root.AddComponent<gui::Canvas>().sortingOrder = SortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  view.canvasGroup = &root.AddComponent<gui::CanvasGroup>();
  GameObject& backdrop = Child(root, "Backdrop");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(backdrop, "white", Color{0, 0, 0, 0.6f}, true);
  GameObject& panel = Child(root, "Panel");
  Place(panel, {820, 760});
  Picture(panel, "popup_bg", Color::White(), true);
  GameObject& header = Child(panel, "Header");
  Place(header, {640, 120}, {0, 320});
  Picture(header, "header");
  Label(header, "Title", 46, {600, 110}, {}, Color::White()).SetText("Are you sure?");
  view.button = &PressButton(panel, "CloseButton", "button_green", {420, 130}, {0, -280});
  Label(view.button->gameObject(), "Label", 48, {400, 120}, {}, Color::White()).SetText("Give Up");
  return panel;
}

// A bar that fills up, with its current and target labels.
void ProgressBar(GameObject& panel, gui::Image*& bar, gui::Text*& current, gui::Text*& target) {
  // The three pointer parameters are references to the caller's view fields, so assigning them
  // here wires the view directly.
  GameObject& frame = Child(panel, "Progress");
  Place(frame, {520, 60}, {0, -10});
  Picture(frame, "panel_light");
  GameObject& fill = Child(frame, "Fill");
  fill.AddComponent<gui::RectTransform>().StretchToParent();
  bar = &Picture(fill, "white", Color{0.3f, 0.75f, 0.3f, 1});
  // The filled type makes the picture show just the `fillAmount` share of itself; it starts at
  // zero, an empty bar, until the view sets a value.
  bar->type = gui::Image::Type::Filled;
  bar->fillAmount = 0.0f;
  current = &Label(frame, "Current", 34, {200, 60}, {-120, 0}, Color::White());
  Label(frame, "Slash", 34, {40, 60}, {}, Color::White()).SetText("/");
  target = &Label(frame, "Target", 34, {200, 60}, {120, 0}, Color::White());
}

// Takes the view from the caller because the season pass and the reward pass use different
// component types, while the layout needs just their common base.
void BuildPassCard(GameObject& root, const SingleCard& card, PassWarningController& view) {
  GameObject& panel = Card(root, card.name, view);
  GameObject& reward = Child(panel, "Reward");
  Place(reward, {200, 200}, {0, 130});
  GameObject& chest = Child(reward, "Chest");
  Place(chest, {180, 180});
  view.chestImage = &Picture(chest, "chest");
  view.chestsScale = 0.8f;
  // The resource overlaps the chest inside the same 200 by 200 reward box, and both pictures are
  // handed to the view.
  GameObject& resource = Child(reward, "Resource");
  Place(resource, {150, 150}, {0, 15});
  view.resourceImage = &Picture(resource, card.icon);
  view.resourceAmountText = &Label(reward, "Amount", 40, {200, 60}, {0, -75});
  ProgressBar(panel, view.progressBar, view.progressText, view.progressTargetText);
  Label(panel, "Description", 36, {700, 120}, {0, -130}).SetText(card.text);
}

// Shows what the mission collects beside what it pays, with the progress bar below them.
void BuildNewMissionCard(GameObject& root, const SingleCard& card) {
  auto& view = root.AddComponent<NewMissionWarningController>();
  GameObject& panel = Card(root, card.name, view);
  GameObject& target = Child(panel, "Target");
  Place(target, {160, 160}, {-140, 130});
  view.targetImage = &Picture(target, card.icon);
  GameObject& reward = Child(panel, "Reward");
  Place(reward, {140, 140}, {140, 140});
  view.rewardImage = &Picture(reward, "icon_coin");
  view.rewardAmountText = &Label(reward, "Amount", 40, {200, 60}, {0, -80});
  ProgressBar(panel, view.progressBar, view.progressText, view.progressTargetText);
  // The label is handed over without text, unlike the cards that write `card.text` here, so the
  // view has to supply the sentence.
  view.descriptionText = &Label(panel, "Description", 36, {700, 120}, {0, -130});
}

void BuildInstantShowDownCard(GameObject& root, const SingleCard& card) {
  auto& view = root.AddComponent<InstantShowDownWarningController>();
  GameObject& panel = Card(root, card.name, view);
  GameObject& icon = Child(panel, "Icon");
  Place(icon, {200, 200}, {0, 110});
  Picture(icon, card.icon);
  view.explosivesText = &Label(panel, "Explosives", 48, {300, 70}, {0, -10});
  Label(panel, "Description", 36, {700, 120}, {0, -110}).SetText(card.text);
  // The rival on the left, the player on the right, the explosives at stake between them.
  const auto duellist = [&panel](const char* name, float x, gui::Image*& avatar, gui::Text*& nameText) {
    // The joined name is a temporary that lives until the Child call returns, which is long enough
    // for c_str(). `avatar` and `nameText` refer to the view's own fields, so one lambda wires
    // both sides: "Opponent" gives "OpponentAvatar" and "OpponentName".
    GameObject& picture = Child(panel, (std::string(name) + "Avatar").c_str());
    Place(picture, {150, 150}, {x, 130});
    avatar = &Picture(picture, "panel_light");
    nameText = &Label(panel, (std::string(name) + "Name").c_str(), 30, {260, 50}, {x, 30});
  };
  duellist("Opponent", -260, view.opponentAvatar, view.opponentNameText);
  duellist("Player", 260, view.playerAvatar, view.playerNameText);
}

void BuildParrotCard(GameObject& root, const SingleCard& card) {
  auto& view = root.AddComponent<ParrotProgressionEventWarningController>();
  GameObject& panel = Card(root, card.name, view);
  GameObject& jar = Child(panel, "Jar");
  Place(jar, {200, 200}, {0, 110});
  view.jarImage = &Picture(jar, card.icon);
  Label(panel, "Description", 36, {700, 160}, {0, -70}).SetText(card.text);
}

void BuildRocketCannonCard(GameObject& root, const SingleCard& card) {
  auto& view = root.AddComponent<RocketCannonWarningController>();
  GameObject& panel = Card(root, card.name, view);
  GameObject& icon = Child(panel, "Icon");
  Place(icon, {180, 180}, {-60, 120});
  Picture(icon, card.icon);
  // The number of rockets at stake is left blank for the view; the description below it is fixed.
  view.rocketsText = &Label(panel, "Rockets", 64, {160, 90}, {110, 120});
  Label(panel, "Description", 36, {700, 160}, {0, -70}).SetText(card.text);
}

// The medal it can still win above the one a further loss leaves.
void BuildMedalRaceCard(GameObject& root, const SingleCard& card) {
  auto& view = root.AddComponent<MedalRaceWarningController>();
  GameObject& panel = Card(root, card.name, view);
  GameObject& top = Child(panel, "TopMedal");
  Place(top, {170, 170}, {-120, 120});
  view.topMedalImage = &Picture(top, "medal_gold");
  GameObject& arrow = Child(panel, "Arrow");
  Place(arrow, {70, 70}, {0, 120});
  arrow.transform().SetLocalRotation(-90);
  Picture(arrow, "triangle");
  GameObject& bottom = Child(panel, "BottomMedal");
  Place(bottom, {150, 150}, {120, 120});
  view.bottomMedalImage = &Picture(bottom, "medal_silver");
  // Ordered from best to worst, in step with the three texts: the first text goes from entry 0 to
  // entry 1 (gold to silver), the third from entry 2 to entry 3 (bronze to fourth). That is why
  // three drops need four sprites, and why reordering them would put the wrong medals beside a
  // text.
  view.medalSprites = {"medal_gold", "medal_silver", "medal_bronze", "medal_fourth"};
  view.firstToSecondText = "If you give up, your gold medal drops to silver!";
  view.secondToThirdText = "If you give up, your silver medal drops to bronze!";
  view.thirdToForthText = "If you give up, your bronze medal is lost!";
  view.descriptionText = &Label(panel, "Description", 36, {700, 160}, {0, -70});
}

// One flower per try; a spent one shows a cross in its place.
void BuildCatCard(GameObject& root, const SingleCard& card) {
  // Two components share this root: the plain base view takes the frame's button and canvas group,
  // while CatEventWarningController holds the flower row.
  auto& view = root.AddComponent<BaseWarningController>();
  auto& flowers = root.AddComponent<CatEventWarningController>();
  GameObject& panel = Card(root, card.name, view);
  GameObject& row = Child(panel, "Flowers");
  Place(row, {700, 150}, {0, 120});
  auto& layout = row.AddComponent<gui::HorizontalLayoutGroup>();
  layout.spacing = 16;
  layout.childAlignment = gui::TextAnchor::MiddleCenter;
  for (int i = 0; i < CatFlowers; ++i) {
    // Slots are named from one, so index 0 becomes "Flower1" and index 4 "Flower5".
    GameObject& slot = Child(row, ("Flower" + std::to_string(i + 1)).c_str());
    Place(slot, {120, 120});
    auto& item = slot.AddComponent<CatEventWarningFlowerController>();
    item.flower = &Child(slot, "Flower");
    Place(*item.flower, {110, 110});
    Picture(*item.flower, card.icon);
    item.cross = &Child(slot, "Cross");
    Place(*item.cross, {80, 80});
    Picture(*item.cross, "icon_close");
    // A slot starts unspent, with the flower visible and the cross hidden.
    item.cross->SetActive(false);
    // Slots are added in creation order, so index i in the controller's list is the slot named
    // with i + 1.
    flowers.flowers.push_back(&item);
  }
  Label(panel, "Description", 36, {700, 160}, {0, -70}).SetText(card.text);
}

// Picks the layout by the row's id. The view component is created before Card runs, because Card
// writes into it.
void BuildSingleCard(GameObject& root, const SingleCard& card) {
  // Wrapping the id in a string_view makes the comparisons below compare characters; comparing the
  // raw pointer with a literal would compare addresses.
  const std::string_view id = card.id;
  if (id == "SeasonPass") return BuildPassCard(root, card, root.AddComponent<SeasonPassWarningController>());
  if (id == "RewardPass") return BuildPassCard(root, card, root.AddComponent<RewardPassWarningController>());
  if (id == "NewMission") return BuildNewMissionCard(root, card);
  if (id == "InstantShowDown") return BuildInstantShowDownCard(root, card);
  if (id == "Parrot") return BuildParrotCard(root, card);
  if (id == "RocketCannon") return BuildRocketCannonCard(root, card);
  if (id == "MedalRace") return BuildMedalRaceCard(root, card);
  if (id == "Cat") return BuildCatCard(root, card);
  // Rows without a layout of their own end up here, which are SuperBall and LuckyBet: one icon,
  // one fixed sentence and the plain base view.
  auto& view = root.AddComponent<BaseWarningController>();
  GameObject& panel = Card(root, card.name, view);
  GameObject& icon = Child(panel, "Icon");
  Place(icon, {200, 200}, {0, 110});
  Picture(icon, card.icon);
  Label(panel, "Description", 36, {700, 160}, {0, -70}).SetText(card.text);
}

// Builds the combined card as a frame with an empty row, whose container and description label go
// to the view. With gaps of 20, five 130-wide warning items take 730 of the row's 760 units; six
// would take 880.
void BuildMultipleCard(GameObject& root) {
  auto& view = root.AddComponent<MultipleWarningController>();
  GameObject& panel = Card(root, "MultipleWarning", view);
  GameObject& items = Child(panel, "Items");
  Place(items, {760, 180}, {0, 120});
  auto& row = items.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 20;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  view.itemsContainer = &items.transform();
  view.descriptionText = &Label(panel, "Description", 36, {700, 160}, {0, -70});
}

// An entry for the combined card's row, so it has a fixed size and no canvas or frame of its own.
void BuildWarningItem(GameObject& root) {
  root.SetName("WarningItem");
  Place(root, {130, 170});
  auto& item = root.AddComponent<WarningItemController>();
  GameObject& icon = Child(root, "Icon");
  Place(icon, {110, 110}, {0, 20});
  item.image = &Picture(icon, "");
  item.text = &Label(root, "Count", 38, {130, 50}, {0, -65});
  // The cross sits at nearly the same spot as the count, so the two overlap if both are visible.
  GameObject& cross = Child(root, "Cross");
  Place(cross, {70, 70}, {0, -60});
  item.crossImage = &Picture(cross, "icon_close");
}

}  // namespace

// May be called again: a path that already has a template is skipped, so whatever was registered
// first stays in use.
void RegisterWarningTemplates(const app::UIPrefabs& prefabs) {
  for (const SingleCard& card : SingleCards) {
    const std::string path = PathOf(card, prefabs);
    if (engine::Resources::HasTemplate(path)) continue;
    // Capturing `card` by reference outlasts the loop because it refers to an element of the
    // constant table, which lives as long as the program.
    engine::Resources::RegisterTemplate(path, [&card](GameObject& root) { BuildSingleCard(root, card); });
  }
  if (!engine::Resources::HasTemplate(prefabs.multipleWarningPrefab)) {
    engine::Resources::RegisterTemplate(prefabs.multipleWarningPrefab, BuildMultipleCard);
  }
  if (!engine::Resources::HasTemplate(prefabs.warningItem)) {
    engine::Resources::RegisterTemplate(prefabs.warningItem, BuildWarningItem);
  }
}

// Registers the templates first, so the paths given to the factories below already have something
// to create from.
void InstallWarnings(di::DiContainer& container, const app::UIPrefabs& prefabs, engine::Transform* parent) {
  RegisterWarningTemplates(prefabs);
  container.BindInterfacesAndSelfTo<SeasonPassWarningEntity, BaseWarningEntity>().AsSingle();
  container.BindInterfacesAndSelfTo<RewardPassWarningEntity, BaseWarningEntity>().AsSingle();
  container.BindInterfacesAndSelfTo<InstantShowDownWarningEntity, BaseWarningEntity>().AsSingle();
  container.BindInterfacesAndSelfTo<NewMissionWarningEntity, BaseWarningEntity>().AsSingle();
  container.BindInterfacesAndSelfTo<SuperBallWarningEntity, BaseWarningEntity>().AsSingle();
  container.BindInterfacesAndSelfTo<MultipleWarningEntity, BaseWarningEntity>().AsSingle();
  for (const SingleCard& card : SingleCards) {
    // These factories all have the same type, so the id is what tells them apart when one is
    // requested.
    container.BindFactory<BaseWarningController::Factory>()
        .WithId(std::string(card.id))
        .FromComponentInNewTemplate(PathOf(card, prefabs))
        .UnderTransform(parent);
  }
  // Takes its id from the entity's own constant, so the two sides cannot drift apart.
  container.BindFactory<BaseWarningController::Factory>()
      .WithId(std::string(BaseWarningEntity::MultipleWarning))
      .FromComponentInNewTemplate(prefabs.multipleWarningPrefab)
      .UnderTransform(parent);
  // Bound without an id, being the one factory of its type here, and without a parent.
  container.BindFactory<WarningItemController::Factory>().FromComponentInNewTemplate(prefabs.warningItem);
  // Bound under the live-events interface as well as its own type, so code that knows just the
  // interface can be given this scene's views.
  container.Bind<LiveEventWarningViews, live_events::ILiveEventWarningViews>().AsSingle();
  container.Bind<live_events::CoreGameLiveEventsManager>().AsSingle();
}

}  // namespace tilvane::level
