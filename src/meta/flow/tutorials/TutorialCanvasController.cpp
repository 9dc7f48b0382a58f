/*
 * Runs the overlay on which map tutorials point at things: arrows, a dimmed screen with a hole, a
 * text panel, a hand and a catcher for screen taps. Callers show and hide the parts independently.
 * Arrows and holes tied to a target are remembered, and Update measures the target again and lays
 * them out anew, while those given a plain position stay put. Objects can also be lifted onto the
 * overlay, with their old parent recorded until they are put back.
 */
#include "meta/flow/tutorials/TutorialCanvasController.h"

#include <utility>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace tilvane::meta::flow::tutorials {
namespace {

// Target positions are measured from the centre, so arrows and holes placed on targets use this as
// their anchor too.
constexpr engine::Vector2 Centre{0.5f, 0.5f};

// Both overloads accept null, so a canvas built without some of its parts can still go through the
// show and hide methods that use them.
void SetActive(engine::GameObject* go, bool active) {
  if (go != nullptr) go->SetActive(active);
}
void SetActive(engine::Component* c, bool active) {
  if (c != nullptr) c->gameObject().SetActive(active);
}

void Place(gui::RectTransform* rect, engine::Vector2 size) {
  if (rect != nullptr) rect->sizeDelta = size;
}

}  // namespace

void TutorialCanvasController::Awake() {
  // The overlay renders over the scene that made it; its canvas is screen-wide, so it needs no camera here.
  if (screenButton != nullptr) {
    // The button works for one press. The actions are taken out of the member and the button
    // hidden before anything runs, so an action may call SetOnScreenClickAction itself: its new
    // entry waits for the next press and the button stays visible. Empty functions are skipped.
    screenButton->onClick.Add([this] {
      std::vector<std::function<void()>> actions = std::move(_screenClickActions);
      _screenClickActions.clear();
      SetActive(screenButton, false);
      for (auto& action : actions)
        if (action) action();
    });
  }
}

// Screen size in canvas units: a width of 1080 pixels at scale 1.5 is 720. Without a canvas the
// scale counts as 1.
engine::Vector2 TutorialCanvasController::CanvasSize() const {
  const float scale = canvas != nullptr ? canvas->EffectiveScaleFactor() : 1.0f;
  return {static_cast<float>(engine::Screen::Width()) / scale, static_cast<float>(engine::Screen::Height()) / scale};
}

// Indexes 2, 3 and 4 pick their own arrow and any other number gives the first. The chosen arrow
// is dereferenced unchecked, so it must be assigned before use.
gui::RectTransform& TutorialCanvasController::GetArrow(int arrowIndex) const {
  switch (arrowIndex) {
    case 2: return *arrow2;
    case 3: return *arrow3;
    case 4: return *arrow4;
    default: return *arrow1;
  }
}

// The shared last step of most arrow overloads. The position is relative to the given anchors, so
// the same numbers mean different places under different anchors.
void TutorialCanvasController::ShowArrow(engine::Vector2 position, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                         float angle, int arrowIndex) {
  gui::RectTransform& arrow = GetArrow(arrowIndex);
  arrow.anchorMin = anchorMin;
  arrow.anchorMax = anchorMax;
  arrow.gameObject().SetActive(true);
  arrow.anchoredPosition = position;
  arrow.transform().SetLocalRotation(angle);
}

void TutorialCanvasController::ShowArrow(engine::Vector2 position, float angle, int arrowIndex) {
  // Anchors at zero make the position count from the parent's lower left corner.
  ShowArrow(position, {0, 0}, {0, 0}, angle, arrowIndex);
}

void TutorialCanvasController::ShowArrow(const gui::RectTransform& target, engine::Vector2 position, float angle,
                                         int arrowIndex) {
  ShowArrow(position, target.anchorMin, target.anchorMax, angle, arrowIndex);
}

void TutorialCanvasController::ShowArrow(const gui::RectTransform& target, float angle, engine::Vector2 offset,
                                         int arrowIndex, float scale) {
  gui::RectTransform& arrow = GetArrow(arrowIndex);
  // A scale of -1 stands for the normal size of 1. The scale stays on the arrow, as the overloads
  // without a scale parameter do not set it back.
  const float s = scale == -1 ? 1.0f : scale;
  arrow.transform().SetLocalScale({s, s, s});
  ShowArrow(target.anchoredPosition + offset, target.anchorMin, target.anchorMax, angle, arrowIndex);
}

// Copies the target's anchors, pivot, size and position, so the arrow's rectangle matches the
// target's when both have parents of the same size and place. The arrow keeps the copied pivot and
// size afterwards.
void TutorialCanvasController::ShowArrowWithOffsets(const gui::RectTransform& target, float angle, int arrowIndex) {
  gui::RectTransform& arrow = GetArrow(arrowIndex);
  arrow.gameObject().SetActive(true);
  arrow.anchorMin = target.anchorMin;
  arrow.anchorMax = target.anchorMax;
  arrow.pivot = target.pivot;
  arrow.sizeDelta = target.sizeDelta;
  arrow.anchoredPosition = target.anchoredPosition;
  arrow.transform().SetLocalRotation(angle);
}

void TutorialCanvasController::ShowArrowInWorldSpace(engine::Vector2 position, float angle, int arrowIndex) {
  gui::RectTransform& arrow = GetArrow(arrowIndex);
  arrow.anchorMin = {0, 0};
  arrow.anchorMax = {0, 0};
  arrow.gameObject().SetActive(true);
  // The camera gives pixels, while anchoredPosition is in canvas units: a point at pixel (600,
  // 300) with scale 1.5 lands at (400, 200). This happens once, so the arrow does not follow a
  // moving camera. Without a main camera it appears at its last position.
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const engine::Vector3 screen = camera->WorldToScreenPoint({position.x, position.y, 0});
    const float scale = canvas != nullptr ? canvas->EffectiveScaleFactor() : 1.0f;
    arrow.anchoredPosition = {screen.x / scale, screen.y / scale};
  }
  arrow.transform().SetLocalRotation(angle);
}

// Places the arrow at once, so it is right before the next Update, then records it to be followed.
// Each index has one entry, and a second call with the same index replaces the first.
void TutorialCanvasController::ShowArrowOnTarget(gui::RectTransform& target, engine::Vector2 targetAnchor,
                                                 engine::Vector2 offset, float angle, int arrowIndex) {
  ArrowOnTarget entry{engine::Ref<gui::RectTransform>(target), targetAnchor, offset, angle, arrowIndex};
  PlaceArrowOnTarget(entry);
  _arrowsOnTargets[arrowIndex] = entry;
}

void TutorialCanvasController::PlaceArrowOnTarget(const ArrowOnTarget& arrow) {
  const gui::RectTransform* target = arrow.target.Get();
  if (target == nullptr) return;
  const RectTransformLocation at = GetRectTransformLocation(*target, Centre, Centre, _ancestors);
  // targetAnchor runs from 0 to 1 across the target, with 0.5 at its middle. For a target 200 wide
  // centred at x 50, an anchor x of 1 and an offset of 20 give 50 + 0.5 * 200 + 20 = 170.
  const engine::Vector2 position{at.position.x + (arrow.targetAnchor.x - 0.5f) * at.size.x + arrow.offset.x,
                                 at.position.y + (arrow.targetAnchor.y - 0.5f) * at.size.y + arrow.offset.y};
  ShowArrow(position, Centre, Centre, arrow.angle, arrow.arrowIndex);
}

void TutorialCanvasController::HideArrow(int arrowIndex) {
  GetArrow(arrowIndex).gameObject().SetActive(false);
  // Dropping the entry matters as much as hiding: Update would otherwise place the arrow again and
  // ShowArrow would turn it back on. Pass the index used to show it, because entries are stored
  // under that exact number.
  _arrowsOnTargets.erase(arrowIndex);
}

void TutorialCanvasController::ShowBlurOverlay() {
  _isBlurOverlayOn = true;
  UpdateActivations();
}

void TutorialCanvasController::HideBlurOverlay() {
  _isBlurOverlayOn = false;
  _targetedBlurOverlayTarget.Reset();
  UpdateActivations();
}

// Turns the two flags into visible objects. The overlay with the hole wins when both are on, and
// once it is hidden the plain one reappears if its flag is still set.
void TutorialCanvasController::UpdateActivations() {
  SetActive(targetedBlurOverlay, _isTargetedBlurOverlayOn);
  SetActive(blurOverlay, !_isTargetedBlurOverlayOn && _isBlurOverlayOn);
}

// Takes the geometry from LayoutTargetedBlur and applies it to the hole, its four padding strips
// and the four outer pieces around it. Top and bottom strips share one size, as do left and right.
// Missing pieces are skipped.
void TutorialCanvasController::LayoutHole(engine::Vector2 position, engine::Vector2 size, engine::Vector2 anchor,
                                          engine::Vector2 pivot, engine::Vector2 padding) {
  const TargetedBlurLayout layout = LayoutTargetedBlur(position, size, anchor, pivot, padding, CanvasSize());
  if (targetedBlurOverlay != nullptr) {
    // Both anchors are set to the same point so that sizeDelta is the hole's actual size rather
    // than a difference from its parent's.
    targetedBlurOverlay->anchorMin = anchor;
    targetedBlurOverlay->anchorMax = anchor;
    targetedBlurOverlay->pivot = pivot;
    targetedBlurOverlay->anchoredPosition = layout.holePosition;
    targetedBlurOverlay->sizeDelta = layout.holeSize;
  }
  Place(targetedBlurOverlayPaddingTop, layout.horizontalPaddingSize);
  Place(targetedBlurOverlayPaddingBottom, layout.horizontalPaddingSize);
  Place(targetedBlurOverlayPaddingLeft, layout.verticalPaddingSize);
  Place(targetedBlurOverlayPaddingRight, layout.verticalPaddingSize);
  Place(targetedBlurOverlayTop, layout.topSize);
  Place(targetedBlurOverlayBottom, layout.bottomSize);
  Place(targetedBlurOverlayLeft, layout.leftSize);
  Place(targetedBlurOverlayRight, layout.rightSize);
  if (targetedBlurOverlayLeft != nullptr) targetedBlurOverlayLeft->anchoredPosition = layout.sidePosition;
  if (targetedBlurOverlayRight != nullptr) targetedBlurOverlayRight->anchoredPosition = layout.sidePosition;
}

// The other overloads of this name all end up here. It lays out the hole, chooses its shape, sets
// up the press and updates visibility.
void TutorialCanvasController::ShowTargetedBlurOverlay(bool blockTargetRaycast, bool circularHighlight,
                                                       std::function<void()> targetClickAction, engine::Vector2 position,
                                                       engine::Vector2 size, engine::Vector2 anchor,
                                                       engine::Vector2 pivot, engine::Vector2 padding) {
  LayoutHole(position, size, anchor, pivot, padding);
  if (targetedBlurOverlayImage != nullptr) {
    targetedBlurOverlayImage->sprite = circularHighlight ? targetedBlurOverlayCircleSprite : targetedBlurOverlayRectangleSprite;
    targetedBlurOverlayImage->type = circularHighlight ? gui::Image::Type::Simple : gui::Image::Type::Sliced;
    // Without a catcher a press passes through the hole to the target itself.
    targetedBlurOverlayImage->raycastTarget = blockTargetRaycast || static_cast<bool>(targetClickAction);
  }
  if (targetedBlurOverlayButton != nullptr) {
    // Cleared even when there is no new action, so a press cannot run the action of an earlier
    // highlight. The action is moved from here, which is why the raycast test above has to come
    // before this block.
    targetedBlurOverlayButton->onClick.Clear();
    if (targetClickAction) targetedBlurOverlayButton->onClick.Add(std::move(targetClickAction));
  }
  _isTargetedBlurOverlayOn = true;
  UpdateActivations();
}

void TutorialCanvasController::ShowTargetedBlurOverlay(engine::Vector2 position, engine::Vector2 size,
                                                       engine::Vector2 anchor, engine::Vector2 pivot,
                                                       bool blockTargetRaycast, bool circularHighlight,
                                                       std::function<void()> targetClickAction) {
  ShowTargetedBlurOverlay(blockTargetRaycast, circularHighlight, std::move(targetClickAction), position, size, anchor,
                          pivot, targetedBlurOverlayPadding);
}

void TutorialCanvasController::ShowTargetedBlurOverlay(engine::Vector2 position, engine::Vector2 size,
                                                       bool blockTargetRaycast, bool circularHighlight,
                                                       std::function<void()> targetClickAction) {
  // Positions given without an anchor count from the middle of the parent.
  ShowTargetedBlurOverlay(position, size, Centre, Centre, blockTargetRaycast, circularHighlight,
                          std::move(targetClickAction));
}

void TutorialCanvasController::ShowTargetedBlurOverlay(engine::Vector2 position, engine::Vector2 size,
                                                       engine::Vector2 anchor, bool blockTargetRaycast,
                                                       bool circularHighlight, std::function<void()> targetClickAction) {
  // A single anchor serves as the pivot as well, so a hole anchored to a corner grows away from
  // that corner.
  ShowTargetedBlurOverlay(position, size, anchor, anchor, blockTargetRaycast, circularHighlight,
                          std::move(targetClickAction));
}

// Measures the target around its centre and applies the stored offset and extra margin. The margin
// counts on both sides: a target of 200 by 80 with a margin of (10, 5) gives a hole of 220 by 90.
bool TutorialCanvasController::LocateTarget(const gui::RectTransform& target, engine::Vector2& position,
                                            engine::Vector2& size) {
  const RectTransformLocation at = GetRectTransformLocation(target, Centre, Centre, _ancestors);
  position = _targetedBlurOverlayOffset + at.position;
  size = at.size + _targetedBlurOverlayNonBlockingPadding * 2;
  return true;
}

void TutorialCanvasController::ShowTargetedBlurOverlay(gui::RectTransform& target, engine::Vector2 padding,
                                                       engine::Vector2 nonBlockingPadding, engine::Vector2 offset,
                                                       bool blockTargetRaycast, bool circularHighlight,
                                                       std::function<void()> targetClickAction) {
  // These fields have to be set before LocateTarget, which reads two of them, and they stay for
  // Update, which repeats the layout with the same values.
  _targetedBlurOverlayOffset = offset;
  _targetedBlurOverlayNonBlockingPadding = nonBlockingPadding;
  _targetedBlurOverlayPadding = padding;
  engine::Vector2 position;
  engine::Vector2 size;
  LocateTarget(target, position, size);
  ShowTargetedBlurOverlay(blockTargetRaycast, circularHighlight, std::move(targetClickAction), position, size, Centre,
                          Centre, padding);
  _targetedBlurOverlayTarget = engine::Ref<gui::RectTransform>(target);
}

void TutorialCanvasController::ShowTargetedBlurOverlay(gui::RectTransform& target, bool blockTargetRaycast,
                                                       bool circularHighlight, std::function<void()> targetClickAction) {
  ShowTargetedBlurOverlay(target, targetedBlurOverlayPadding, {0, 0}, {0, 0}, blockTargetRaycast, circularHighlight,
                          std::move(targetClickAction));
}

void TutorialCanvasController::HideTargetedBlurOverlay() {
  _isTargetedBlurOverlayOn = false;
  // Letting go of the target keeps a later hole with a fixed position from being pulled to it by
  // Update.
  _targetedBlurOverlayTarget.Reset();
  UpdateActivations();
}

void TutorialCanvasController::ActiveBlockOverlay() { SetActive(blockOverlay, true); }
void TutorialCanvasController::DeActiveBlockOverlay() { SetActive(blockOverlay, false); }

// Remembers the parent under the object's name. Highlighting and the block overlay share this one
// map, so objects lifted at the same time need different names, and an object must keep its name
// until it is put back.
void TutorialCanvasController::Lift(engine::Transform& transform1, engine::GameObject* onto) {
  if (onto == nullptr) return;
  _objectNameToParent[transform1.gameObject().Name()] = engine::Ref<engine::Transform>(transform1.Parent());
  transform1.SetParent(&onto->transform(), true);
}

// True only when the object really returned to its parent. The entry is erased in either case, so
// a second call for the same object changes nothing.
bool TutorialCanvasController::PutBack(engine::Transform& transform1) {
  auto it = _objectNameToParent.find(transform1.gameObject().Name());
  if (it == _objectNameToParent.end()) return false;
  engine::Transform* parent = it->second.Get();
  _objectNameToParent.erase(it);
  // A parent that went while the object was lifted leaves it where it is.
  if (parent == nullptr) return false;
  transform1.SetParent(parent, true);
  return true;
}

void TutorialCanvasController::HighlightObject(engine::Transform& transform1) { Lift(transform1, highlightContainer); }

void TutorialCanvasController::ResetObjectHighlight(engine::Transform& transform1, bool isFirstSibling) {
  // The order among siblings is touched only after a real return; otherwise the object would be
  // reordered under whatever parent it has now.
  if (PutBack(transform1) && isFirstSibling) transform1.SetAsFirstSibling();
}

void TutorialCanvasController::MoveObjectToBlockOverlay(engine::Transform& transform1) { Lift(transform1, blockOverlay); }

void TutorialCanvasController::RemoveObjectFromBlockOverlay(engine::Transform& transform1) { PutBack(transform1); }

void TutorialCanvasController::ShowTextPanel(std::string text, engine::Vector2 position, app::CharacterType character,
                                             std::string key) {
  if (textPanelTransform == nullptr) return;
  textPanelTransform->gameObject().SetActive(true);
  textPanelTransform->anchoredPosition = position;
  _textKey = std::move(key);
  if (textPanelText != nullptr) {
    // Set at once, not after the shared helper's delay: the overlay may be destroyed within that delay, and the
    // panel's text already lays out right-to-left script.
    textPanelText->SetText(text);
  }
  // At most one of the two figures is visible; any other character value hides both.
  SetActive(morvessaCharacter, character == app::CharacterType::Morvessa);
  SetActive(zaraCharacter, character == app::CharacterType::Zara);
}

void TutorialCanvasController::HideTextPanel() {
  SetActive(textPanelTransform, false);
  _textKey.clear();
}

// Takes a world position and starts the animation looping on track 0. The depth of the hand is
// kept.
void TutorialCanvasController::ShowHand(engine::Vector2 position, const char* animation) {
  if (hand == nullptr) return;
  hand->gameObject().SetActive(true);
  engine::Transform& t = hand->transform();
  engine::Vector3 screen{position.x, position.y, 0};
  // The pixel point goes into the transform's position, not anchoredPosition, so it is not divided
  // by the canvas scale as arrows are. Without a main camera the given numbers are used as they
  // come.
  if (const engine::Camera* camera = engine::Camera::Main()) screen = camera->WorldToScreenPoint({position.x, position.y, 0});
  t.SetPosition({screen.x, screen.y, t.Position().z});
  hand->GetAnimationState().SetAnimation(0, animation, true);
  _handAnimation = animation;
}

void TutorialCanvasController::ShowTapHand(engine::Vector2 position) { ShowHand(position, "click"); }
void TutorialCanvasController::ShowTapAndHoldHand(engine::Vector2 position) { ShowHand(position, "click_and_hold"); }

void TutorialCanvasController::HideHand() {
  SetActive(hand, false);
  _handAnimation.clear();
}

// Calls add up: two actions set before a press both run on that press, in the order they were
// added. An empty function still shows the button, so the next press is caught and does nothing
// else.
void TutorialCanvasController::SetOnScreenClickAction(std::function<void()> onClick) {
  SetActive(screenButton, true);
  _screenClickActions.push_back(std::move(onClick));
}

void TutorialCanvasController::Update() {
  // The target may move or change size while it is highlighted, so the hole is measured again on
  // each update. Once the target is gone the hole stays at its last place.
  if (_isTargetedBlurOverlayOn && _targetedBlurOverlayTarget.IsAlive()) {
    engine::Vector2 position;
    engine::Vector2 size;
    LocateTarget(*_targetedBlurOverlayTarget.Get(), position, size);
    LayoutHole(position, size, Centre, Centre, _targetedBlurOverlayPadding);
  }
  // PlaceArrowOnTarget must not add or erase entries in this map, as that could break the loop
  // running over it.
  for (const auto& [index, arrow] : _arrowsOnTargets) PlaceArrowOnTarget(arrow);
}

}  // namespace tilvane::meta::flow::tutorials
