#include "platform/gui/Canvas.h"

#include <algorithm>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/LayoutRebuilder.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::gui {
namespace {

// The enabled canvases, like the engine's own component lists: kept here so that the per-frame layout and
// drawing never search the scene (and never allocate).
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
std::vector<Canvas*>& SortScratch() {
  static std::vector<Canvas*> scratch;
  return scratch;
}
bool g_updating = false;

Canvas* ParentCanvas(const Canvas& canvas) {
  for (const engine::Transform* t = canvas.transform().Parent(); t; t = t->Parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->Enabled()) return c;
  return nullptr;
}

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct VisitState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool hasClip = false;
  engine::Rect clip;
};

// Canvas groups and masks of one object folded into the state.
void ApplyNode(const engine::GameObject& go, VisitState& state) {
  for (const auto& c : go.Components()) {
    if (c->IsDestroying() || !c->Enabled()) continue;
    if (auto* group = engine::ComponentCast<CanvasGroup>(c.get())) {
      if (group->ignoreParentGroups) {
        state.alpha = 1.0f;
        state.interactable = true;
        state.blocksRaycasts = true;
      }
      state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
      state.interactable = state.interactable && group->interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    } else if (engine::ComponentCast<RectMask2D>(c.get())) {
      if (auto* rt = go.GetComponent<RectTransform>()) {
        const engine::Rect r = rt->GetScreenRect();
        state.clip = state.hasClip ? Intersect(state.clip, r) : r;
        state.hasClip = true;
      }
    }
  }
}

// The state a nested canvas starts from: what its ancestors' groups and masks make of it. Groups apply from
// the top down (so ignoreParentGroups cuts off what is above it); the walk up stops at such a group.
void AncestorState(const Canvas& canvas, VisitState& state) {
  // Masks intersect in any order; groups multiply, and a group ignoring its parents ends the walk.
  bool groupsDone = false;
  for (const engine::Transform* t = canvas.transform().Parent(); t; t = t->Parent()) {
    const engine::GameObject& go = t->gameObject();
    for (const auto& c : go.Components()) {
      if (c->IsDestroying() || !c->Enabled()) continue;
      if (auto* group = engine::ComponentCast<CanvasGroup>(c.get()); group && !groupsDone) {
        state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        if (group->ignoreParentGroups) groupsDone = true;
      } else if (engine::ComponentCast<RectMask2D>(c.get())) {
        if (auto* rt = go.GetComponent<RectTransform>()) {
          const engine::Rect r = rt->GetScreenRect();
          state.clip = state.hasClip ? Intersect(state.clip, r) : r;
          state.hasClip = true;
        }
      }
    }
  }
}

void Visit(const engine::GameObject& go, const Canvas& unit, VisitState state, std::vector<UIDrawItem>& out) {
  if (!go.ActiveInHierarchy() || go.IsDestroying()) return;
  if (const Canvas* c = go.GetComponent<Canvas>(); c && c != &unit && c->Enabled() && c->overrideSorting) return;
  ApplyNode(go, state);
  for (const auto& c : go.Components()) {
    if (c->IsDestroying() || !c->Enabled()) continue;
    if (auto* graphic = engine::ComponentCast<Graphic>(c.get()))
      out.push_back({graphic, state.alpha, state.interactable, state.blocksRaycasts, state.hasClip, state.clip});
  }
  for (const engine::Transform* child : go.transform().Children()) Visit(child->gameObject(), unit, state, out);
}

bool IsDrawUnit(const Canvas& canvas) {
  if (!canvas.IsActiveAndEnabled()) return false;
  return canvas.IsRootCanvas() || canvas.overrideSorting;
}

}  // namespace

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() {
  auto& registry = Registry();
  if (std::find(registry.begin(), registry.end(), this) == registry.end()) registry.push_back(this);
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

void Canvas::LateUpdate() {
  if (IsRootCanvas() && !g_updating) {
    g_updating = true;
    LayoutRebuilder::RebuildIfChanged(*this);
    g_updating = false;
  }
}

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas& Canvas::RootCanvas() {
  Canvas* root = this;
  while (Canvas* parent = ParentCanvas(*root)) root = parent;
  return *root;
}

float Canvas::EffectiveScaleFactor() const {
  const Canvas* root = this;
  while (const Canvas* parent = ParentCanvas(*root)) root = parent;
  if (auto* scaler = root->gameObject().GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
    return scaler->ScaleFactorFor(engine::Screen::Width(), engine::Screen::Height());
  return root->scaleFactor > 1e-4f ? root->scaleFactor : 1.0f;
}

int Canvas::RenderOrder() const {
  const Canvas* c = this;
  while (!c->overrideSorting) {
    const Canvas* parent = ParentCanvas(*c);
    if (!parent) break;
    c = parent;
  }
  return c->sortingOrder;
}

const std::vector<Canvas*>& Canvas::AllCanvases() { return Registry(); }

void Canvas::ForceUpdateCanvases() {
  if (g_updating) return;  // a widget asked for fresh rectangles from inside the pass
  g_updating = true;
  // Layout may enable or disable canvases (a widget reacting to its size); walk a copy of the list.
  auto& scratch = SortScratch();
  scratch.assign(Registry().begin(), Registry().end());
  for (Canvas* canvas : scratch)
    if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) LayoutRebuilder::RebuildIfChanged(*canvas);
  g_updating = false;
}

void Canvas::BuildDrawList(std::vector<UIDrawItem>& out) {
  out.clear();
  auto& units = SortScratch();
  units.clear();
  for (Canvas* canvas : Registry())
    if (IsDrawUnit(*canvas)) units.push_back(canvas);
  // Insertion sort: stable (equal orders keep the order they were enabled in) and free of allocation.
  for (std::size_t i = 1; i < units.size(); ++i) {
    Canvas* key = units[i];
    const int order = key->RenderOrder();
    std::size_t j = i;
    while (j > 0 && units[j - 1]->RenderOrder() > order) {
      units[j] = units[j - 1];
      --j;
    }
    units[j] = key;
  }
  for (Canvas* unit : units) {
    VisitState state;
    if (!unit->IsRootCanvas()) AncestorState(*unit, state);
    Visit(unit->gameObject(), *unit, state, out);
  }
}

}  // namespace tilvane::gui
