/*
 * Lays out a root canvas by walking its object tree several times. Rebuild fits the root to the
 * screen, then for widths and again for heights runs GatherInputs, children first, and SetLayout,
 * parents first. Finalize then turns the rectangles into local positions and screen maps, and
 * SettleScrollRects lets the scroll views react to the result. The walks share their results
 * through the private fields of each RectTransform. RebuildIfChanged puts a check in front of
 * this: it flattens what the pass reads into a list of words and compares it with the list stored
 * on the canvas.
 */
#include "platform/gui/LayoutRebuilder.h"

#include <algorithm>
#include <bit>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/GridLayoutGroup.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/ILayoutElement.h"
#include "platform/gui/LayoutElement.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/gui/VerticalLayoutGroup.h"

namespace tilvane::gui {
namespace {

using engine::ComponentCast;

// Disabled or dying components take no part in the pass, nor in the record of its inputs, so
// switching one on or off changes the record.
bool Usable(const engine::Component& c) { return !c.IsDestroying() && c.Enabled(); }

// A node the pass descends into.
bool Visible(const engine::GameObject& go) { return go.ActiveInHierarchy() && !go.IsDestroying(); }

// Used when a subtree is placed on its own, with no walk from the root to hand the map down. The
// map of the rectangle it finds must already be up to date.
Affine2D ParentToScreen(const RectTransform& rt) {
  // The nearest rectangle above gives the map; plain objects between add their own placement.
  Affine2D chain;
  for (const engine::Transform* t = rt.transform().Parent(); t; t = t->Parent()) {
    if (auto* parent = t->gameObject().GetComponent<RectTransform>()) return parent->LocalToScreen().Then(chain);
    const engine::Vector3 p = t->LocalPosition(), s = t->LocalScale();
    // The loop climbs outward, so each new placement goes in front: `outer.Then(inner)` applies
    // the inner map first, the same order Finalize uses.
    chain = Affine2D::TRS({p.x, p.y}, t->LocalRotation(), {s.x, s.y}).Then(chain);
  }
  return chain;
}

}  // namespace

// Children come first, so their stored sizes are those of this pass when an element on this object
// computes its own from them.
void LayoutRebuilder::GatherInputs(engine::GameObject& go, int axis) {
  for (engine::Transform* child : go.transform().Children())
    if (Visible(child->gameObject())) GatherInputs(child->gameObject(), axis);
  RectTransform* rt = go.GetComponent<RectTransform>();
  // An object without a rectangle has nowhere to store sizes, but its children have been gathered
  // by now.
  if (!rt) return;
  // Every element computes its inputs before any value is read below, so the choice between them
  // never mixes new values with old ones.
  for (const auto& c : go.Components()) {
    if (!Usable(*c)) continue;
    if (auto* element = ComponentCast<ILayoutElement>(c.get())) {
      if (axis == 0) element->CalculateLayoutInputHorizontal();
      else element->CalculateLayoutInputVertical();
    }
  }
  // Each value comes from the highest priority that has an opinion; among equals, the largest wins.
  float values[3] = {0, 0, 0};
  // Minimum, preferred and flexible size (0, 1, 2) are chosen separately, so they can come from
  // different components. With preferred widths of 80 and 120 at priority 0 the result is 120; add
  // a 50 at priority 1 and it is 50.
  for (int which = 0; which < 3; ++which) {
    int bestPriority = -1000000;
    float best = 0.0f;
    bool found = false;
    for (const auto& c : go.Components()) {
      if (!Usable(*c)) continue;
      auto* element = ComponentCast<ILayoutElement>(c.get());
      if (!element) continue;
      float v;
      if (which == 0) v = axis == 0 ? element->MinWidth() : element->MinHeight();
      else if (which == 1) v = axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
      else v = axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight();
      // A negative value means no opinion. Zero is an opinion: a 0 at a higher priority beats a
      // 100 at a lower one.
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
  // The preferred size is never stored below the minimum: a minimum of 60 with a preferred 40
  // gives 60.
  rt->_layoutPreferred[axis] = std::max(values[0], values[1]);
  rt->_layoutFlexible[axis] = values[2];
}

// Settles one axis from the top down. On each object the order matters: self controllers first,
// then its own rectangle, then the controllers that arrange its children, and last the children,
// whose rectangles are computed from this one.
void LayoutRebuilder::SetLayout(engine::GameObject& go, int axis, const engine::Rect& parentRect, bool isRoot) {
  RectTransform* rt = go.GetComponent<RectTransform>();
  engine::Rect rect = parentRect;
  if (rt) {
    // Rebuild has already fixed the root's rectangle to the screen, so neither a self controller
    // nor the anchors may size it here.
    if (!isRoot) {
      for (const auto& c : go.Components())
        if (Usable(*c))
          if (auto* self = ComponentCast<ILayoutSelfController>(c.get())) {
            rt->_parentRect = parentRect;  // the fitter sizes against this parent
            if (axis == 0) self->SetLayoutHorizontal();
            else self->SetLayoutVertical();
          }
      // This has to follow the self controllers, as a size they set through sizeDelta reaches the
      // rectangle only here.
      rt->UpdateRectAxis(axis, parentRect);
    }
    // These controllers need this object's finished size along the axis. The anchors and sizes
    // they give the children are read when the recursion below reaches each child. Self
    // controllers had their turn above and are left out.
    for (const auto& c : go.Components())
      if (Usable(*c))
        if (auto* controller = ComponentCast<ILayoutController>(c.get()); controller && !ComponentCast<ILayoutSelfController>(c.get())) {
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

// Needs the rectangles of both axes, so it runs after both SetLayout walks. Each object hands its
// own finished map to its children, which is why parents go first.
void LayoutRebuilder::Finalize(engine::GameObject& go, const Affine2D& parentToScreen, std::uint64_t canvasId) {
  engine::Transform& t = go.transform();
  Affine2D local;
  if (RectTransform* rt = go.GetComponent<RectTransform>()) {
    // Writes the Transform's local position, so it must come before that position is read for the
    // map.
    rt->ApplyPosition();
    const engine::Vector3 p = t.LocalPosition(), s = t.LocalScale();
    local = Affine2D::TRS({p.x, p.y}, t.LocalRotation(), {s.x, s.y});
    rt->_localToScreen = parentToScreen.Then(local);
    // The id is part of the recorded inputs, so a canvas notices when something else has placed
    // this object since its last pass.
    rt->_laidOutBy = canvasId;
    for (engine::Transform* child : t.Children())
      if (Visible(child->gameObject())) Finalize(child->gameObject(), rt->_localToScreen, canvasId);
  } else {
    const engine::Vector3 p = t.LocalPosition(), s = t.LocalScale();
    const Affine2D toScreen = parentToScreen.Then(Affine2D::TRS({p.x, p.y}, t.LocalRotation(), {s.x, s.y}));
    for (engine::Transform* child : t.Children())
      if (Visible(child->gameObject())) Finalize(child->gameObject(), toScreen, canvasId);
  }
}

// Scroll rects settle after their content has its final place; deepest first, so nested views see their
// outer view's final position only after their own.
void LayoutRebuilder::SettleScrollRects(engine::GameObject& go) {
  for (engine::Transform* child : go.transform().Children())
    if (Visible(child->gameObject())) SettleScrollRects(child->gameObject());
  for (const auto& c : go.Components())
    if (Usable(*c))
      if (auto* scroll = ComponentCast<ScrollRect>(c.get())) scroll->AfterLayout();
}


// Lays the canvas out unconditionally. The scale factor divides the screen size and must not be
// zero.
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
  // Set directly because SetLayout skips the root. A 1920 by 1080 screen at scale 1.5 gives 1280
  // by 720 units, starting at (-640, -360).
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
    // Divides out the scale inherited from the parents, so that the canvas ends up at `scale` on
    // screen: 2 under a parent scaled by 4 becomes a local 0.5. An inherited scale of zero can't
    // be divided out, so `scale` is used as it is.
    const engine::Vector3 lossy = t.Parent()->LossyScale();
    t.SetLocalScale({lossy.x != 0 ? scale / lossy.x : scale, lossy.y != 0 ? scale / lossy.y : scale, 1.0f});
  }
  rt._localToScreen = Affine2D::TRS({centre.x, centre.y}, 0.0f, {scale, scale});
  // Records the position as the layout's own, so that ApplyPosition would not take it for a direct
  // move of the Transform.
  rt._writtenLocal = {t.LocalPosition().x, t.LocalPosition().y};
  rt._hasWritten = true;

  GatherInputs(go, 0);
  SetLayout(go, 0, rt._rect, true);
  // Heights are gathered only now that all widths are set, so an element whose height depends on
  // its width can use this pass's value.
  GatherInputs(go, 1);
  SetLayout(go, 1, rt._rect, true);
  // Finalize starts at the root's children, since the root's placement and map were set above; its
  // id is therefore stored here.
  rt._laidOutBy = rootCanvas.InstanceId();
  for (engine::Transform* child : t.Children())
    if (Visible(child->gameObject())) Finalize(child->gameObject(), rt._localToScreen, rootCanvas.InstanceId());
  SettleScrollRects(go);
  ++rootCanvas._layoutPasses;
}

// Repeats only the Finalize step: sizes stay as the last pass left them. A hidden subtree is left
// alone.
void LayoutRebuilder::RefreshPositions(RectTransform& subtreeRoot) {
  if (!Visible(subtreeRoot.gameObject())) return;
  // Placed outside a canvas's pass: the canvas's next check sees it as changed.
  Finalize(subtreeRoot.gameObject(), ParentToScreen(subtreeRoot), 0);
}

namespace {

// The words a check compares: numbers by their bits, so a value is the same only when the pass would
// read exactly it.
class InputWriter {
 public:
  explicit InputWriter(std::vector<std::uint32_t>& out) : _out(out) {}
  InputWriter& Word(std::uint32_t w) {
    _out.push_back(w);
    return *this;
  }
  InputWriter& Flag(bool b) { return Word(b ? 1u : 0u); }
  template <class E>
  InputWriter& Enum(E e) {
    return Word(static_cast<std::uint32_t>(e));
  }
  // Comparing bits lets a NaN equal itself, where a float comparison would report a change at
  // every check. In turn 0.0 and -0.0 count as different.
  InputWriter& Number(float f) { return Word(std::bit_cast<std::uint32_t>(f)); }
  InputWriter& Id(std::uint64_t id) { return Word(static_cast<std::uint32_t>(id)).Word(static_cast<std::uint32_t>(id >> 32)); }
  InputWriter& Pointer(const void* p) { return Id(reinterpret_cast<std::uintptr_t>(p)); }
  InputWriter& Vector(engine::Vector2 v) { return Number(v.x).Number(v.y); }
  InputWriter& Vector(engine::Vector3 v) { return Number(v.x).Number(v.y).Number(v.z); }
  InputWriter& Padding(const RectOffset& p) { return Number(p.left).Number(p.right).Number(p.top).Number(p.bottom); }
  InputWriter& Placement(const engine::Transform& t) { return Vector(t.LocalPosition()).Number(t.LocalRotation()).Vector(t.LocalScale()); }

 private:
  std::vector<std::uint32_t>& _out;
};

// Marks in the record, so that two different trees never write the same words.
enum Mark : std::uint32_t {
  kCanvasMark = 0xC0000000u,
  kNodeMark = 0xC1000000u,  // plus the node's depth
  kRectMark = 0xC2000001u,
  kTextMark,
  kLayoutElementMark,
  kHorizontalGroupMark,
  kVerticalGroupMark,
  kGridGroupMark,
  kFitterMark,
  kScrollMark,
  kUnknownMark,
};

void WriteGroup(InputWriter& w, const HorizontalOrVerticalLayoutGroup& g) {
  w.Padding(g.padding).Enum(g.childAlignment).Number(g.spacing);
  w.Flag(g.childForceExpandWidth).Flag(g.childForceExpandHeight).Flag(g.childControlWidth).Flag(g.childControlHeight).Flag(g.reverseArrangement);
}

std::uint64_t IdOf(const engine::Object* o) { return o ? o->InstanceId() : 0; }

}  // namespace

// Visits the same objects and components as the pass, parents first. A setting that affects the
// layout has to be written here, or changing it will not cause a new pass.
bool LayoutRebuilder::WriteNodeInputs(const engine::GameObject& go, std::uint32_t depth, std::vector<std::uint32_t>& out) {
  InputWriter w(out);
  bool known = true;
  // The depth tells shapes apart: a chain of three objects writes depths 0, 1, 2, a parent with
  // two children 0, 1, 1. The clamp keeps the mark at 0xC1FFFFFF or less, below the component
  // marks.
  w.Word(kNodeMark + std::min<std::uint32_t>(depth, 0xFFFFFF)).Id(go.InstanceId()).Placement(go.transform());
  if (const RectTransform* rt = go.GetComponent<RectTransform>()) {
    w.Word(kRectMark).Id(rt->InstanceId()).Vector(rt->anchorMin).Vector(rt->anchorMax).Vector(rt->pivot).Vector(rt->sizeDelta);
    w.Vector(rt->anchoredPosition).Id(rt->_laidOutBy);
  }
  for (const auto& owned : go.Components()) {
    engine::Component* c = owned.get();
    if (!Usable(*c)) continue;
    if (const Text* text = ComponentCast<Text>(c)) {
      // The characters of the label are not written, so a change of text is seen only through
      // `_version`.
      w.Word(kTextMark).Id(text->InstanceId()).Id(text->_version).Flag(text->_plain).Word(static_cast<std::uint32_t>(text->fontSize));
      w.Enum(text->fontStyle).Enum(text->alignment).Number(text->lineSpacing).Enum(text->horizontalOverflow).Enum(text->verticalOverflow);
      w.Flag(text->richText).Flag(text->rightToLeft);
    } else if (const LayoutElement* e = ComponentCast<LayoutElement>(c)) {
      w.Word(kLayoutElementMark).Id(e->InstanceId()).Flag(e->ignoreLayout).Number(e->minWidth).Number(e->minHeight);
      w.Number(e->preferredWidth).Number(e->preferredHeight).Number(e->flexibleWidth).Number(e->flexibleHeight).Word(static_cast<std::uint32_t>(e->layoutPriority));
    } else if (const HorizontalLayoutGroup* h = ComponentCast<HorizontalLayoutGroup>(c)) {
      w.Word(kHorizontalGroupMark).Id(h->InstanceId());
      WriteGroup(w, *h);
    } else if (const VerticalLayoutGroup* v = ComponentCast<VerticalLayoutGroup>(c)) {
      w.Word(kVerticalGroupMark).Id(v->InstanceId());
      WriteGroup(w, *v);
    } else if (const GridLayoutGroup* g = ComponentCast<GridLayoutGroup>(c)) {
      w.Word(kGridGroupMark).Id(g->InstanceId()).Padding(g->padding).Enum(g->childAlignment).Vector(g->cellSize).Vector(g->spacing);
      w.Enum(g->startCorner).Enum(g->startAxis).Enum(g->constraint).Word(static_cast<std::uint32_t>(g->constraintCount));
    } else if (const ContentSizeFitter* f = ComponentCast<ContentSizeFitter>(c)) {
      w.Word(kFitterMark).Id(f->InstanceId()).Enum(f->horizontalFit).Enum(f->verticalFit);
    } else if (const ScrollRect* s = ComponentCast<ScrollRect>(c)) {
      w.Word(kScrollMark).Id(s->InstanceId()).Id(IdOf(s->content.Get())).Id(IdOf(s->viewport.Get())).Flag(s->horizontal).Flag(s->vertical);
      w.Enum(s->movementType);
    } else if (ComponentCast<ILayoutElement>(c) || ComponentCast<ILayoutController>(c)) {
      // The classes above can match these interfaces too, so this test must stay last. Such a
      // component's settings are unknown, and the false result makes RebuildIfChanged lay out
      // every time.
      w.Word(kUnknownMark).Id(c->InstanceId());
      known = false;
    }
  }
  // The call stands left of `&&` so that it always runs; the other way round, one unknown
  // component would drop the later subtrees from the record.
  for (const engine::Transform* child : go.transform().Children())
    if (Visible(child->gameObject())) known = WriteNodeInputs(child->gameObject(), depth + 1, out) && known;
  return known;
}

// Starts with what concerns the whole canvas, including the text measurer, so replacing that
// causes a new pass. For a parent object, the images of the origin and of one unit along x and y
// are enough to show any move, turn or scaling in the plane.
bool LayoutRebuilder::WriteInputs(Canvas& rootCanvas, std::vector<std::uint32_t>& out) {
  out.clear();
  InputWriter w(out);
  const engine::Transform& t = rootCanvas.transform();
  w.Word(kCanvasMark).Id(rootCanvas.InstanceId()).Word(static_cast<std::uint32_t>(engine::Screen::Width()));
  w.Word(static_cast<std::uint32_t>(engine::Screen::Height())).Number(rootCanvas.EffectiveScaleFactor()).Pointer(Text::Measurer());
  // A canvas under another object is placed through that object's map.
  if (const engine::Transform* parent = t.Parent())
    w.Vector(parent->TransformPoint({0, 0, 0})).Vector(parent->TransformPoint({1, 0, 0})).Vector(parent->TransformPoint({0, 1, 0}));
  return WriteNodeInputs(rootCanvas.gameObject(), 0, out);
}

bool LayoutRebuilder::RebuildIfChanged(Canvas& rootCanvas) {
  // One buffer serves all canvases and is read again after Rebuild, so calls must not overlap,
  // whether from two threads or from inside a pass.
  static std::vector<std::uint32_t> before;  // kept between calls so that checks allocate nothing
  const bool known = WriteInputs(rootCanvas, before);
  // Equal records are not enough, because the last pass may have moved something itself. Say a
  // pass starts from A and leaves B: the next check finds B equal to B but unsettled and lays out
  // again. If that pass leaves B too, the canvas is settled and the third check returns here.
  if (known && rootCanvas._layoutSettled && before == rootCanvas._layoutInputs) return false;
  Rebuild(rootCanvas);
  // What the pass left is what the next check compares with; a pass that moved nothing has settled.
  WriteInputs(rootCanvas, rootCanvas._layoutInputs);
  rootCanvas._layoutSettled = known && before == rootCanvas._layoutInputs;
  return true;
}

}  // namespace tilvane::gui
