/*
 * Registers builder functions under prefab paths; a builder runs later, when its template is
 * needed, and assembles the view from code. The small helpers add a rect, picture or label to an
 * object, and the builders then store pointers to the parts in the controllers. The three goals
 * popups share one builder and differ only in the header sprite bound to each path.
 */
#include "level_scene/hud/LevelHudTemplates.h"

#include <string>

#include "app/config/UIPrefabs.h"
#include "level_scene/hud/ItemBadgeController.h"
#include "level_scene/hud/LevelGoalsPanel.h"
#include "level_scene/hud/LevelTargetController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::level {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color Ink{0.25f, 0.18f, 0.12f, 1.0f};

// Adds the rect component, so call it once per object; anchors other than the default are set by
// the caller afterwards.
gui::RectTransform& Place(GameObject& go, Vector2 size, Vector2 at = {}) {
  auto& rect = go.AddComponent<gui::RectTransform>();
  rect.sizeDelta = size;
  rect.anchoredPosition = at;
  return rect;
}

// Pictures ignore the pointer unless asked, so that decoration does not take taps meant for what
// lies beneath.
gui::Image& Picture(GameObject& go, const std::string& sprite, bool raycastTarget = false) {
  auto& image = go.AddComponent<gui::Image>();
  image.sprite = sprite;
  image.raycastTarget = raycastTarget;
  return image;
}

// Creates its own child object, unlike the two helpers above, which work on the object they are
// given.
gui::Text& Label(GameObject& parent, const char* name, int size, Vector2 box, Vector2 at) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  Place(go, box, at);
  auto& text = go.AddComponent<gui::Text>();
  text.fontSize = size;
  text.alignment = gui::TextAnchor::MiddleCenter;
  text.color = Ink;
  text.raycastTarget = false;
  return text;
}

// The layouts differ by their header: the level's own colours for a main or medal-race level, the event's
// for the others.
void BuildLevelTargetPopup(GameObject& root, const std::string& headerSprite) {
  root.SetName("LevelTargetPopup");
  Place(root, {800, 560}, {0, 100});
  // The panel takes pointer hits itself, so taps on it do not fall through to what is behind the
  // popup.
  Picture(root, "panel", true);
  auto& group = root.AddComponent<gui::CanvasGroup>();
  auto& ui = root.AddComponent<ui::PopupUIController>();
  ui.CanvasGroup = &group;
  auto& popup = root.AddComponent<LevelTargetController>();

  GameObject& header = GameObject::Create("Header", &root.transform());
  Place(header, {640, 120}, {0, 180});
  Picture(header, headerSprite);
  Label(header, "Title", 72, {640, 120}, {}).SetText("Goals");

  auto& icons = GameObject::Create("Targets", &root.transform());
  Place(icons, {760, 200}, {0, 20});
  // The container is empty here; LevelTargetController parents one icon per goal to it later, and
  // the row lays them out centred with gaps of 30.
  auto& row = icons.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 30;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  popup.targetsContainer = &icons.transform();

  // The goals as text too, for the window's screenshot and the scripted driver.
  // Light on the banner's navy panel.
  gui::Text& goalsText = Label(root, "GoalsText", 40, {800, 160}, {0, -180});
  goalsText.color = engine::Color::White();
  // The goals panel writes its text only while this pointer is set, so it is given the label at
  // once.
  root.AddComponent<LevelGoalsPanel>().goalsText = &goalsText;

  GameObject& close = GameObject::Create("CloseButton", &root.transform());
  auto& closeRect = Place(close, {100, 100});
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  // Counted from the popup's top right corner because of the anchors above: 30 to the left and 30
  // down.
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", true);
  ui._closeButton = &close.AddComponent<gui::Button>();
}

void BuildItemBadge(GameObject& root) {
  Place(root, {120, 140});
  // The badge writes its icon and amount once, during Inject, so both pointers below must be set
  // before that.
  auto& badge = root.AddComponent<ItemBadgeController>();
  GameObject& icon = GameObject::Create("Icon", &root.transform());
  Place(icon, {100, 100}, {0, 20});
  badge.iconImage = &Picture(icon, "");
  badge.amountText = &Label(root, "Amount", 36, {120, 44}, {0, -50});
}

// Keeps the first builder registered for a path and ignores later ones.
void Register(const std::string& path, void (*build)(GameObject&)) {
  if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, build);
}

}  // namespace

void RegisterLevelHudTemplates(const app::UIPrefabs& prefabs) {
  // Holds pointers into the prefab table, which is fine because the array is used only during this
  // call.
  const std::pair<const std::string*, const char*> popups[] = {
      {&prefabs.LevelTargetCanvas, "header"},
      {&prefabs.nlLevelTargetCanvas, "button_orange"},
      {&prefabs.catLevelTargetCanvas, "button_blue"},
  };
  for (const auto& [path, header] : popups) {
    if (engine::Resources::HasTemplate(*path)) continue;
    // The header is copied into the lambda as a string, since the builder runs after this function
    // has returned.
    engine::Resources::RegisterTemplate(*path, [header = std::string(header)](GameObject& root) {
      BuildLevelTargetPopup(root, header);
    });
  }
  Register(prefabs.ItemBadge, BuildItemBadge);
  Register(prefabs.instantShowDownMessage, BuildInstantShowDownMessage);
}

}  // namespace tilvane::level
