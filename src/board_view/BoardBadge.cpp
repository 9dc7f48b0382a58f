/*
 * Builds a canvas widget and keeps it over a board piece. Build makes it once, and again when the
 * widget reference has gone empty; the setters call it first, so they work before Awake. Follow
 * recomputes position and size from the main camera on enabling and in LateUpdate. The widget
 * hangs under the shared canvas, not under the piece, so its active state and its destruction have
 * to be passed on by hand.
 */
#include "board_view/BoardBadge.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace tilvane::board_view {

namespace {

// The scene's badge canvas: one overlay at scale 1, so that its units are screen pixels.
engine::GameObject& BadgeCanvas() {
  // Found by name, so badges share one canvas and the next Build makes a new one after the old has
  // gone.
  if (engine::GameObject* found = engine::GameObject::Find(BoardBadge::CanvasName)) return *found;
  auto& root = engine::GameObject::Create(BoardBadge::CanvasName);
  root.AddComponent<gui::RectTransform>();
  auto& canvas = root.AddComponent<gui::Canvas>();
  canvas.sortingOrder = BoardBadge::CanvasSortingOrder;
  canvas.sortingLayerName = "CoreBoard Items";
  return root;
}

// The icon is a square as tall as the number; the number takes the rest.
constexpr float kWidthInHeights = 1.4f;
// At a height of 50 px the badge is 120 px wide: the icon takes 1 / 2.4 of that, 50 px, leaving
// the number 70 px, the same as without an icon.
constexpr float kWidthWithIconInHeights = 2.4f;

}  // namespace

void BoardBadge::Awake() { Build(); }

void BoardBadge::Build() {
  if (_widget) return;
  // First time, or again after the scene took the badge canvas with it.
  _icon = nullptr;
  // Any nonzero size now differs from the stored one, so the next Follow sets the font on the new
  // label.
  _fontSize = 0;
  auto& widget = engine::GameObject::Create(gameObject().Name() + " Badge", &BadgeCanvas().transform());
  auto& rect = widget.AddComponent<gui::RectTransform>();
  // Anchored to the canvas corner, so Follow can use screen pixels directly as the anchored
  // position.
  rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
  _rect = &rect;
  _group = &widget.AddComponent<gui::CanvasGroup>();
  _group->interactable = false;
  _group->blocksRaycasts = false;

  auto& label = engine::GameObject::Create("Text", &widget.transform());
  auto& labelRect = label.AddComponent<gui::RectTransform>();
  labelRect.StretchToParent();
  _text = &label.AddComponent<gui::Text>();
  _text->alignment = gui::TextAnchor::MiddleCenter;
  _text->fontStyle = gui::Text::FontStyle::Bold;
  _text->horizontalOverflow = gui::Text::HorizontalWrapMode::Overflow;
  _text->verticalOverflow = gui::Text::VerticalWrapMode::Overflow;
  _text->color = engine::Color::White();
  _text->raycastTarget = false;

  _widget = &widget;
  // Build can run while the piece is inactive or this component disabled; the widget must then
  // start hidden.
  widget.SetActive(gameObject().ActiveInHierarchy() && Enabled());
}

gui::Text& BoardBadge::Label() {
  Build();
  return *_text;
}

engine::Transform& BoardBadge::Group() {
  Build();
  return _widget->transform();
}

void BoardBadge::SetText(std::string_view text) {
  if (Label().GetText() != text) _text->SetText(text);
}

void BoardBadge::SetIcon(std::string sprite) {
  Build();
  // Without a sprite an image would draw a plain square: the number then takes the whole badge.
  const float split = sprite.empty() ? 0.0f : 1.0f / kWidthWithIconInHeights;
  if (!_icon && !sprite.empty()) {
    auto& icon = engine::GameObject::Create("Icon", &_widget->transform());
    auto& iconRect = icon.AddComponent<gui::RectTransform>();
    iconRect.anchorMin = {0.0f, 0.0f};
    iconRect.anchorMax = {split, 1.0f};
    iconRect.sizeDelta = {0.0f, 0.0f};
    _icon = &icon.AddComponent<gui::Image>();
    _icon->preserveAspect = true;
    _icon->raycastTarget = false;
  }
  // No icon was ever made and none is wanted: the label already fills the badge.
  if (!_icon) return;
  _icon->gameObject().SetActive(!sprite.empty());
  // The label starts at about 0.42 of the width beside an icon and at 0 without one, when the icon
  // object stays hidden for reuse.
  _text->gameObject().GetComponent<gui::RectTransform>()->anchorMin = {split, 0.0f};
  _icon->sprite = std::move(sprite);
}

const std::string& BoardBadge::Icon() const {
  static const std::string none;
  return _icon ? _icon->sprite : none;
}

void BoardBadge::SetAlpha(float alpha) {
  Build();
  _group->alpha = alpha;
}

float BoardBadge::Alpha() const { return _group ? _group->alpha : 0.0f; }

bool BoardBadge::HasIcon() const { return _icon && !_icon->sprite.empty(); }

bool BoardBadge::IsShown() const { return _widget && _widget->ActiveInHierarchy(); }

void BoardBadge::OnEnable() {
  Build();
  _widget->SetActive(true);
  // Placed at once, so the badge does not wait for LateUpdate to leave its old position.
  Follow();
}

void BoardBadge::LateUpdate() { Follow(); }

void BoardBadge::Follow() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || !_widget) return;
  const float unitsPerPixel = camera->UnitsPerPixel();
  const engine::Vector3 screen = camera->WorldToScreenPoint(transform().Position() + offset);
  _screen = {screen.x, screen.y};
  gui::RectTransform* rect = _rect;
  rect->anchoredPosition = _screen;
  // With a height of 0.42 and 0.01 units per pixel this gives 42 px, and a font size of 38 (37.8
  // rounded). A scale of zero gives a zero size instead of a division by zero.
  const float pixels = unitsPerPixel > 0.0f ? height / unitsPerPixel : 0.0f;
  rect->sizeDelta = {pixels * (HasIcon() ? kWidthWithIconInHeights : kWidthInHeights), pixels};
  // The font changes only when the camera or the window does, so the label is not measured again every frame.
  const int fontSize = static_cast<int>(std::lround(pixels * 0.9f));
  if (fontSize != _fontSize) {
    _fontSize = fontSize;
    _text->fontSize = fontSize > 1 ? fontSize : 1;
  }
}

void BoardBadge::OnDisable() {
  if (_widget) _widget->SetActive(false);
}

void BoardBadge::OnDestroy() {
  // During shutdown there may be no current engine left to ask.
  if (_widget && engine::Engine::HasCurrent()) engine::Engine::Current().Destroy(*_widget);
  _widget.Reset();
}

}  // namespace tilvane::board_view
