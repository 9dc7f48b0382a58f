#include "level_scene/popups/WarningTemplates.h"

#include <array>
#include <string>

#include "app/config/UIPrefabs.h"
#include "level_scene/BaseWarningController.h"
#include "level_scene/InstantShowDownWarningController.h"
#include "level_scene/MultipleWarningController.h"
#include "level_scene/NewMissionWarningController.h"
#include "level_scene/PassWarningController.h"
#include "level_scene/WarningEntities.h"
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

struct SingleCard {
  const char* id;
  std::string app::UIPrefabs::*path;
  const char* name;
  const char* icon;
  const char* text;
};

constexpr std::array<SingleCard, 5> SingleCards{{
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
}};

GameObject& Card(GameObject& root, const char* name, BaseWarningController& view) {
  root.SetName(name);
  root.AddComponent<gui::RectTransform>();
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
  GameObject& frame = Child(panel, "Progress");
  Place(frame, {520, 60}, {0, -10});
  Picture(frame, "panel_light");
  GameObject& fill = Child(frame, "Fill");
  fill.AddComponent<gui::RectTransform>().StretchToParent();
  bar = &Picture(fill, "white", Color{0.3f, 0.75f, 0.3f, 1});
  bar->type = gui::Image::Type::Filled;
  bar->fillAmount = 0.0f;
  current = &Label(frame, "Current", 34, {200, 60}, {-120, 0}, Color::White());
  Label(frame, "Slash", 34, {40, 60}, {}, Color::White()).SetText("/");
  target = &Label(frame, "Target", 34, {200, 60}, {120, 0}, Color::White());
}

void BuildPassCard(GameObject& root, const SingleCard& card, PassWarningController& view) {
  GameObject& panel = Card(root, card.name, view);
  GameObject& reward = Child(panel, "Reward");
  Place(reward, {200, 200}, {0, 130});
  GameObject& chest = Child(reward, "Chest");
  Place(chest, {180, 180});
  view.chestImage = &Picture(chest, "chest");
  view.chestsScale = 0.8f;
  GameObject& resource = Child(reward, "Resource");
  Place(resource, {150, 150}, {0, 15});
  view.resourceImage = &Picture(resource, card.icon);
  view.resourceAmountText = &Label(reward, "Amount", 40, {200, 60}, {0, -75});
  ProgressBar(panel, view.progressBar, view.progressText, view.progressTargetText);
  Label(panel, "Description", 36, {700, 120}, {0, -130}).SetText(card.text);
}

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
    GameObject& picture = Child(panel, (std::string(name) + "Avatar").c_str());
    Place(picture, {150, 150}, {x, 130});
    avatar = &Picture(picture, "panel_light");
    nameText = &Label(panel, (std::string(name) + "Name").c_str(), 30, {260, 50}, {x, 30});
  };
  duellist("Opponent", -260, view.opponentAvatar, view.opponentNameText);
  duellist("Player", 260, view.playerAvatar, view.playerNameText);
}

void BuildSingleCard(GameObject& root, const SingleCard& card) {
  const std::string_view id = card.id;
  if (id == "SeasonPass") return BuildPassCard(root, card, root.AddComponent<SeasonPassWarningController>());
  if (id == "RewardPass") return BuildPassCard(root, card, root.AddComponent<RewardPassWarningController>());
  if (id == "NewMission") return BuildNewMissionCard(root, card);
  if (id == "InstantShowDown") return BuildInstantShowDownCard(root, card);
  auto& view = root.AddComponent<BaseWarningController>();
  GameObject& panel = Card(root, card.name, view);
  GameObject& icon = Child(panel, "Icon");
  Place(icon, {200, 200}, {0, 110});
  Picture(icon, card.icon);
  Label(panel, "Description", 36, {700, 160}, {0, -70}).SetText(card.text);
}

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

void BuildWarningItem(GameObject& root) {
  root.SetName("WarningItem");
  Place(root, {130, 170});
  auto& item = root.AddComponent<WarningItemController>();
  GameObject& icon = Child(root, "Icon");
  Place(icon, {110, 110}, {0, 20});
  item.image = &Picture(icon, "");
  item.text = &Label(root, "Count", 38, {130, 50}, {0, -65});
  GameObject& cross = Child(root, "Cross");
  Place(cross, {70, 70}, {0, -60});
  item.crossImage = &Picture(cross, "icon_close");
}

}  // namespace

void RegisterWarningTemplates(const app::UIPrefabs& prefabs) {
  for (const SingleCard& card : SingleCards) {
    const std::string& path = prefabs.*card.path;
    if (engine::Resources::HasTemplate(path)) continue;
    engine::Resources::RegisterTemplate(path, [&card](GameObject& root) { BuildSingleCard(root, card); });
  }
  if (!engine::Resources::HasTemplate(prefabs.multipleWarningPrefab)) {
    engine::Resources::RegisterTemplate(prefabs.multipleWarningPrefab, BuildMultipleCard);
  }
  if (!engine::Resources::HasTemplate(prefabs.warningItem)) {
    engine::Resources::RegisterTemplate(prefabs.warningItem, BuildWarningItem);
  }
}

void InstallWarnings(di::DiContainer& container, const app::UIPrefabs& prefabs, engine::Transform* parent) {
  RegisterWarningTemplates(prefabs);
  container.BindInterfacesAndSelfTo<SeasonPassWarningEntity, BaseWarningEntity>().AsSingle();
  container.BindInterfacesAndSelfTo<RewardPassWarningEntity, BaseWarningEntity>().AsSingle();
  container.BindInterfacesAndSelfTo<InstantShowDownWarningEntity, BaseWarningEntity>().AsSingle();
  container.BindInterfacesAndSelfTo<NewMissionWarningEntity, BaseWarningEntity>().AsSingle();
  container.BindInterfacesAndSelfTo<SuperBallWarningEntity, BaseWarningEntity>().AsSingle();
  container.BindInterfacesAndSelfTo<MultipleWarningEntity, BaseWarningEntity>().AsSingle();
  for (const SingleCard& card : SingleCards) {
    container.BindFactory<BaseWarningController::Factory>()
        .WithId(std::string(card.id))
        .FromComponentInNewTemplate(prefabs.*card.path)
        .UnderTransform(parent);
  }
  container.BindFactory<BaseWarningController::Factory>()
      .WithId(std::string(BaseWarningEntity::MultipleWarning))
      .FromComponentInNewTemplate(prefabs.multipleWarningPrefab)
      .UnderTransform(parent);
  container.BindFactory<WarningItemController::Factory>().FromComponentInNewTemplate(prefabs.warningItem);
}

}  // namespace tilvane::level
