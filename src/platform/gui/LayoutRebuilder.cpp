#include "platform/gui/LayoutRebuilder.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/ILayoutElement.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"

namespace tilvane::gui {
namespace {

bool Usable(const engine::Component& c) { return !c.IsDestroying() && c.Enabled(); }

// A node the pass descends into.
bool Visible(const engine::GameObject& go) { return go.ActiveInHierarchy() && !go.IsDestroying(); }

Affine2D ParentToScreen(const RectTransform& rt) {
  // The nearest rectangle above gives the map; plain objects between add their own placement.
  Affine2D chain;
  for (const engine::Transform* t = rt.transform().Parent(); t; t = t->Parent()) {
    if (auto* parent = t->gameObject().GetComponent<RectTransform>()) return parent->LocalToScreen().Then(chain);
    const engine::Vector3 p = t->LocalPosition(), s = t->LocalScale();
    chain = Affine2D::TRS({p.x, p.y}, t->LocalRotation(), {s.x, s.y}).Then(chain);
  }
  return chain;
}

}  // namespace

void LayoutRebuilder::GatherInputs(engine::GameObject& go, int axis) {
  for (engine::Transform* child : go.transform().Children())
    if (Visible(child->gameObject())) GatherInputs(child->gameObject(), axis);
  RectTransform* rt = go.GetComponent<RectTransform>();
  if (!rt) return;
  for (const auto& c : go.Components()) {
    if (!Usable(*c)) continue;
    if (auto* element = dynamic_cast<ILayoutElement*>(c.get())) {
      if (axis == 0) element->CalculateLayoutInputHorizontal();
      else element->CalculateLayoutInputVertical();
    }
  }
  // Each value comes from the highest priority that has an opinion; among equals, the largest wins.
  float values[3] = {0, 0, 0};
  for (int which = 0; which < 3; ++which) {
    int bestPriority = -1000000;
    float best = 0.0f;
    bool found = false;
    for (const auto& c : go.Components()) {
      if (!Usable(*c)) continue;
      auto* element = dynamic_cast<ILayoutElement*>(c.get());
      if (!element) continue;
      float v;
      if (which == 0) v = axis == 0 ? element->MinWidth() : element->MinHeight();
      else if (which == 1) v = axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
      else v = axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight();
      if (v < 0.0f) continue;
      const int priority = element->LayoutPriority();
      if (!found || priority > bestPriority) {
        bestPriority = priority;
        best = v;
        found = true;
      } else if (priority == bestPriority) {
        best = std::max(best, v);
      }
    }
    values[which] = found ? best : 0.0f;
  }
  rt->_layoutMin[axis] = values[0];
  rt->_layoutPreferred[axis] = std::max(values[0], values[1]);
  rt->_layoutFlexible[axis] = values[2];
}

void LayoutRebuilder::SetLayout(engine::GameObject& go, int axis, const engine::Rect& parentRect, bool isRoot) {
  RectTransform* rt = go.GetComponent<RectTransform>();
  engine::Rect rect = parentRect;
  if (rt) {
    if (!isRoot) {
      for (const auto& c : go.Components())
        if (Usable(*c))
          if (auto* self = dynamic_cast<ILayoutSelfController*>(c.get())) {
            rt->_parentRect = parentRect;  // the fitter sizes against this parent
            if (axis == 0) self->SetLayoutHorizontal();
            else self->SetLayoutVertical();
          }
      rt->UpdateRectAxis(axis, parentRect);
    }
    for (const auto& c : go.Components())
      if (Usable(*c))
        if (auto* controller = dynamic_cast<ILayoutController*>(c.get()); controller && !dynamic_cast<ILayoutSelfController*>(controller)) {
          if (axis == 0) controller->SetLayoutHorizontal();
          else controller->SetLayoutVertical();
        }
    rect = rt->GetRect();
  } else {
    rect = {0, 0, 0, 0};  // an object without a rectangle gives its children an empty one at its origin
  }
  for (engine::Transform* child : go.transform().Children())
    if (Visible(child->gameObject())) SetLayout(child->gameObject(), axis, rect, false);
}

void LayoutRebuilder::Finalize(engine::GameObject& go, const Affine2D& parentToScreen) {
  engine::Transform& t = go.transform();
  Affine2D local;
  if (RectTransform* rt = go.GetComponent<RectTransform>()) {
    rt->ApplyPosition();
    const engine::Vector3 p = t.LocalPosition(), s = t.LocalScale();
    local = Affine2D::TRS({p.x, p.y}, t.LocalRotation(), {s.x, s.y});
    rt->_localToScreen = parentToScreen.Then(local);
    for (engine::Transform* child : t.Children())
      if (Visible(child->gameObject())) Finalize(child->gameObject(), rt->_localToScreen);
  } else {
    const engine::Vector3 p = t.LocalPosition(), s = t.LocalScale();
    const Affine2D toScreen = parentToScreen.Then(Affine2D::TRS({p.x, p.y}, t.LocalRotation(), {s.x, s.y}));
    for (engine::Transform* child : t.Children())
      if (Visible(child->gameObject())) Finalize(child->gameObject(), toScreen);
  }
}

// Scroll rects settle after their content has its final place; deepest first, so nested views see their
// outer view's final position only after their own.
void LayoutRebuilder::SettleScrollRects(engine::GameObject& go) {
  for (engine::Transform* child : go.transform().Children())
    if (Visible(child->gameObject())) SettleScrollRects(child->gameObject());
  for (const auto& c : go.Components())
    if (Usable(*c))
      if (auto* scroll = dynamic_cast<ScrollRect*>(c.get())) scroll->AfterLayout();
}


void LayoutRebuilder::Rebuild(Canvas& rootCanvas) {
  engine::GameObject& go = rootCanvas.gameObject();
  RectTransform& rt = RectTransform::Of(go);
  const float scale = rootCanvas.EffectiveScaleFactor();
  const float width = static_cast<float>(engine::Screen::Width()) / scale;
  const float height = static_cast<float>(engine::Screen::Height()) / scale;

  // The root covers the screen, centred, so that widget world positions are screen pixels.
  rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
  rt.sizeDelta = {width, height};
  rt.anchoredPosition = {};
  rt._rect = {-width * 0.5f, -height * 0.5f, width, height};
  engine::Transform& t = go.transform();
  const engine::Vector3 centre{engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f, t.LocalPosition().z};
  if (!t.Parent()) {
    t.SetLocalPosition(centre);
    t.SetLocalRotation(0.0f);
    t.SetLocalScale({scale, scale, 1.0f});
  } else {
    t.SetPosition(centre);
    t.SetRotation(0.0f);
    const engine::Vector3 lossy = t.Parent()->LossyScale();
    t.SetLocalScale({lossy.x != 0 ? scale / lossy.x : scale, lossy.y != 0 ? scale / lossy.y : scale, 1.0f});
  }
  rt._localToScreen = Affine2D::TRS({centre.x, centre.y}, 0.0f, {scale, scale});
  rt._writtenLocal = {t.LocalPosition().x, t.LocalPosition().y};
  rt._hasWritten = true;

  GatherInputs(go, 0);
  SetLayout(go, 0, rt._rect, true);
  GatherInputs(go, 1);
  SetLayout(go, 1, rt._rect, true);
  for (engine::Transform* child : t.Children())
    if (Visible(child->gameObject())) Finalize(child->gameObject(), rt._localToScreen);
  SettleScrollRects(go);
}

void LayoutRebuilder::RefreshPositions(RectTransform& subtreeRoot) {
  if (!Visible(subtreeRoot.gameObject())) return;
  Finalize(subtreeRoot.gameObject(), ParentToScreen(subtreeRoot));
}

}  // namespace tilvane::gui
