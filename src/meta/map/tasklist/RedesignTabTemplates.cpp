/*
 * Builds the album's scroll view and the templates for its cards and the big picture.
 * BuildRedesignTab creates an empty grid and gives its parts to RedesignTabController, whose Start
 * fills it with cards. RegisterRedesignTabTemplates registers the builders, where the fashion card
 * is the regular card with parts resized and added. A card finds the big picture by its template
 * path, so that registration has to happen before a card is opened.
 */
#include "meta/map/tasklist/RedesignTabTemplates.h"

#include <string>
#include <utility>

#include "app/config/UIPrefabs.h"
#include "meta/map/tasklist/RedesignTab.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/GridLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/TimerController.h"

namespace tilvane::meta {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Used for both the card's root and the grid cell, so the two cannot drift apart. Two columns need
// 2 * 370 + 24 = 764 of the album's 800 units; a third would need 1158.
constexpr Vector2 CardSize{370, 420};

gui::Text& Localized(GameObject& parent, const char* name, int size, Vector2 box, Vector2 at, const char* key,
                     const char* english, Color color = Ink) {
  gui::Text& text = Label(parent, name, size, box, at, color);
  text.SetText(english);
  ui::LocalizedLabel::Attach(text, key);
  return text;
}

RedesignCardController& Card(GameObject& root) {
  Place(root, CardSize);
  Picture(root, "panel_light", Color::White(), true);
  auto& card = root.AddComponent<RedesignCardController>();
  // This is the same constant the big picture is registered under; a different path would make the
  // open button do nothing.
  card.bigAlbumImage = BigAlbumImagePath;
  card.headerText = &Label(root, "Header", 32, {340, 60}, {0, 170});
  GameObject& picture = Child(root, "Image");
  Place(picture, {300, 220}, {0, 20});
  card.image = &Picture(picture, "white");
  card.image->preserveAspect = true;
  gui::Button& open = PressButton(root, "OpenButton", "button_blue", {220, 80}, {0, -155});
  Localized(open.gameObject(), "Label", 32, {220, 80}, {}, "redesign.open", "Open", Color::White());
  // The button starts hidden, and the card's Start shows it only for unlocked cards.
  open.gameObject().SetActive(false);
  card.openButton = &open;
  return card;
}

void FashionCard(GameObject& root) {
  RedesignCardController& card = Card(root);
  auto& picture = gui::RectTransform::Of(card.image->gameObject());
  // The regular picture would span 130 down to -90 and run into the timer and body text. At this
  // size and position it spans 110 down to -40, which clears the body and leaves the timer only a
  // small overlap.
  picture.sizeDelta = {220, 150};
  picture.anchoredPosition = {0, 35};
  auto& fashion = root.AddComponent<RedesignFashionCardController>();
  GameObject& timer = Child(root, "Timer");
  Place(timer, {300, 44}, {0, 120});
  auto& countdown = timer.AddComponent<ui::TimerController>();
  countdown.remainedTimeText = &Label(timer, "Time", 28, {300, 44}, {});
  // Days and time share one label, so the countdown appears in the same place in either form.
  countdown.remainedDaysText = countdown.remainedTimeText;
  countdown.remainedDaysLabel.tableEntryReference.key = "timer.days";
  countdown.remainedDaysLabel.defaultValue = "{0} days";
  fashion.timerController = &countdown;
  fashion.bodyText = &Label(root, "Body", 24, {340, 100}, {0, -88});
  // The card's own open button stays hidden on fashion cards, so this one takes its place near the
  // lower edge.
  gui::Button& play = PressButton(root, "PlayButton", "button_green", {220, 80}, {0, -165});
  Localized(play.gameObject(), "Label", 32, {220, 80}, {}, "redesign.play", "Play", Color::White());
  fashion.openButton = &play;
}

void BigAlbumImage(GameObject& root) {
  Place(root, {880, 1500});
  auto& picture = root.AddComponent<BigAlbumImageController>();
  Picture(root, "dim", Color::White(), true);
  GameObject& image = Child(root, "Picture");
  Place(image, {760, 760}, {0, 80});
  // Only the inner picture goes to the controller, so the fades do not touch the dim background or
  // the button; those vanish when the root is destroyed.
  picture.image = &Picture(image, "white");
  picture.image->preserveAspect = true;
  picture.closeButton = &PressButton(root, "CloseButton", "button_red", {260, 96}, {0, -520});
  Localized(picture.closeButton->gameObject(), "Label", 36, {260, 96}, {}, "redesign.close", "Close", Color::White());
}

// Empty paths and paths that already have a template are skipped, which makes a repeated
// registration harmless.
void Register(const std::string& path, engine::Resources::Builder builder, const char* name) {
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder), name);
}

}  // namespace

void BuildRedesignTab(GameObject& content) {
  auto& album = content.AddComponent<RedesignTabController>();
  GameObject& view = Child(content, "Album");
  auto& viewport = Place(view, {800, 1080});
  view.AddComponent<gui::RectMask2D>();
  auto& scroll = view.AddComponent<gui::ScrollRect>();
  scroll.horizontal = false;
  scroll.viewport = &viewport;
  GameObject& cards = Child(view, "Cards");
  auto& cardsRect = Place(cards, {800, 1080});
  // Hanging the grid from its top centre lets it grow downward as rows are added, in step with the
  // fitter that sets its height.
  cardsRect.anchorMin = {0.5f, 1.0f};
  cardsRect.anchorMax = {0.5f, 1.0f};
  cardsRect.pivot = {0.5f, 1.0f};
  auto& grid = cards.AddComponent<gui::GridLayoutGroup>();
  grid.cellSize = CardSize;
  grid.spacing = {24, 24};
  grid.childAlignment = gui::TextAnchor::UpperCenter;
  cards.AddComponent<gui::ContentSizeFitter>().verticalFit = gui::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &cardsRect;
  album.scrollRect = &scroll;
  album.cardsContainer = &cards.transform();
  // The empty text is a child of the tab and not of the grid, so it is neither laid out as a cell
  // nor scrolled. Start shows it when no card was created.
  album.emptyText = &Localized(content, "Empty", 36, {700, 160}, {}, "redesign.empty", "Finish tasks to collect album cards.").gameObject();
}

void RegisterRedesignTabTemplates(const app::UIPrefabs& prefabs) {
  Register(prefabs.redesignCard, [](GameObject& root) { Card(root); }, "RedesignCard");
  Register(prefabs.redesignFashionCard, FashionCard, "RedesignFashionCard");
  Register(BigAlbumImagePath, BigAlbumImage, "BigAlbumImage");
}

}  // namespace tilvane::meta
