// The screen-wide overlay through which a map tutorial points at things: four arrows, a full-screen blur, a
// blur with a rectangular or round hole around a target, a full-screen input blocker, a container that lifts
// objects above the blur, a text panel with a character figure, a pointing hand and a one-shot catcher of a
// tap anywhere. It has no logic beyond geometry; the tutorial drives it step by step.
//
// One overlay per running tutorial, made through Factory when the tutorial starts and destroyed (its object)
// when it finishes. Targets of the hole and of following arrows, and the parents of lifted objects, are held
// by handles that know when their object is gone: a destroyed target stops the following and a gone parent
// is skipped on put-back. Each frame the hole is laid out again on its target, then each following arrow.
// Positions are in the canvas's units (screen pixels over the canvas's scale). Main thread only.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/config/CharacterType.h"
#include "meta/flow/tutorials/TutorialCanvasLocation.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::engine {
class GameObject;
class Transform;
}
namespace tilvane::gui {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
}

namespace tilvane::meta::flow::tutorials {

class TutorialCanvasController final : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<TutorialCanvasController*> {};

  // Set by the overlay's template.
  gui::Canvas* canvas = nullptr;
  gui::RectTransform* textPanelTransform = nullptr;
  gui::Text* textPanelText = nullptr;
  engine::GameObject* highlightContainer = nullptr;
  engine::GameObject* blurOverlay = nullptr;
  engine::GameObject* blockOverlay = nullptr;
  gui::RectTransform* targetedBlurOverlay = nullptr;
  gui::Image* targetedBlurOverlayImage = nullptr;
  gui::Button* targetedBlurOverlayButton = nullptr;  // may be absent
  gui::RectTransform* targetedBlurOverlayTop = nullptr;
  gui::RectTransform* targetedBlurOverlayBottom = nullptr;
  gui::RectTransform* targetedBlurOverlayLeft = nullptr;
  gui::RectTransform* targetedBlurOverlayRight = nullptr;
  gui::RectTransform* targetedBlurOverlayPaddingTop = nullptr;
  gui::RectTransform* targetedBlurOverlayPaddingBottom = nullptr;
  gui::RectTransform* targetedBlurOverlayPaddingLeft = nullptr;
  gui::RectTransform* targetedBlurOverlayPaddingRight = nullptr;
  engine::Vector2 targetedBlurOverlayPadding{10, 10};
  std::string targetedBlurOverlayRectangleSprite;
  std::string targetedBlurOverlayCircleSprite;
  gui::RectTransform* arrow1 = nullptr;
  gui::RectTransform* arrow2 = nullptr;
  gui::RectTransform* arrow3 = nullptr;
  gui::RectTransform* arrow4 = nullptr;
  anim::SkeletonAnimation* hand = nullptr;
  gui::Button* screenButton = nullptr;
  engine::GameObject* morvessaCharacter = nullptr;
  engine::GameObject* zaraCharacter = nullptr;

  // Arrows. Index 2, 3 and 4 select those arrows; any other value arrow 1.
  void ShowArrow(engine::Vector2 position, engine::Vector2 anchorMin, engine::Vector2 anchorMax, float angle, int arrowIndex);
  // Anchored at the canvas's bottom left.
  void ShowArrow(engine::Vector2 position, float angle, int arrowIndex);
  // With the target's anchors, at `position`.
  void ShowArrow(const gui::RectTransform& target, engine::Vector2 position, float angle, int arrowIndex);
  // With the target's anchors, at the target's anchored position plus `offset`; scale -1 means 1.
  void ShowArrow(const gui::RectTransform& target, float angle, engine::Vector2 offset, int arrowIndex, float scale = -1);
  // Covers the target's rectangle (its anchors and both edge offsets).
  void ShowArrowWithOffsets(const gui::RectTransform& target, float angle, int arrowIndex);
  // On the screen point of a map point, seen through the main camera.
  void ShowArrowInWorldSpace(engine::Vector2 position, float angle, int arrowIndex);
  // On `targetAnchor` of the target plus `offset`, and again every frame while the target lives.
  void ShowArrowOnTarget(gui::RectTransform& target, engine::Vector2 targetAnchor, engine::Vector2 offset, float angle,
                         int arrowIndex);
  gui::RectTransform& GetArrow(int arrowIndex) const;
  void HideArrow(int arrowIndex);

  // Blur and blocking. Hiding the plain blur also stops a shown hole from following its target.
  void ShowBlurOverlay();
  void HideBlurOverlay();
  // The hole: the core form and its shorter forms (padding the default, anchor and pivot centred or equal).
  void ShowTargetedBlurOverlay(bool blockTargetRaycast, bool circularHighlight, std::function<void()> targetClickAction,
                               engine::Vector2 position, engine::Vector2 size, engine::Vector2 anchor,
                               engine::Vector2 pivot, engine::Vector2 padding);
  void ShowTargetedBlurOverlay(engine::Vector2 position, engine::Vector2 size, engine::Vector2 anchor,
                               engine::Vector2 pivot, bool blockTargetRaycast, bool circularHighlight,
                               std::function<void()> targetClickAction);
  void ShowTargetedBlurOverlay(engine::Vector2 position, engine::Vector2 size, bool blockTargetRaycast,
                               bool circularHighlight, std::function<void()> targetClickAction);
  void ShowTargetedBlurOverlay(engine::Vector2 position, engine::Vector2 size, engine::Vector2 anchor,
                               bool blockTargetRaycast, bool circularHighlight, std::function<void()> targetClickAction);
  // On a widget that the hole then follows: `nonBlockingPadding` widens the clear area, `padding` adds the
  // frame strips.
  void ShowTargetedBlurOverlay(gui::RectTransform& target, engine::Vector2 padding, engine::Vector2 nonBlockingPadding,
                               engine::Vector2 offset, bool blockTargetRaycast, bool circularHighlight,
                               std::function<void()> targetClickAction);
  void ShowTargetedBlurOverlay(gui::RectTransform& target, bool blockTargetRaycast, bool circularHighlight,
                               std::function<void()> targetClickAction);
  void HideTargetedBlurOverlay();
  engine::Vector2 GetTargetedBlurOverlayDefaultPadding() const { return targetedBlurOverlayPadding; }
  void ActiveBlockOverlay();
  void DeActiveBlockOverlay();

  // Lifting: the object's parent is remembered by the object's name, so two lifted objects need two names.
  void HighlightObject(engine::Transform& transform1);
  void ResetObjectHighlight(engine::Transform& transform1, bool isFirstSibling);
  void MoveObjectToBlockOverlay(engine::Transform& transform1);
  void RemoveObjectFromBlockOverlay(engine::Transform& transform1);

  // Text, hand and tap. `key` names the text for tools that read the overlay; it is not shown.
  void ShowTextPanel(std::string text, engine::Vector2 position, app::CharacterType character, std::string key = {});
  void HideTextPanel();
  // The hand on the screen point of a map point.
  void ShowTapHand(engine::Vector2 position);
  void ShowTapAndHoldHand(engine::Vector2 position);
  void HideHand();
  // The next tap anywhere runs every action set since the last tap, once.
  void SetOnScreenClickAction(std::function<void()> onClick);

  // What the overlay shows, for tools and tests.
  [[nodiscard]] bool IsTargetedBlurOverlayOn() const { return _isTargetedBlurOverlayOn; }
  [[nodiscard]] bool IsBlurOverlayOn() const { return _isBlurOverlayOn; }
  [[nodiscard]] bool IsFollowingTarget() const { return _targetedBlurOverlayTarget.IsAlive(); }
  // The rectangle the hole follows; null without one.
  [[nodiscard]] const gui::RectTransform* HoleTarget() const { return _targetedBlurOverlayTarget.Get(); }
  [[nodiscard]] bool IsScreenTapArmed() const { return !_screenClickActions.empty(); }
  [[nodiscard]] const std::string& TextKey() const { return _textKey; }
  [[nodiscard]] const std::string& HandAnimation() const { return _handAnimation; }
  [[nodiscard]] engine::Vector2 CanvasSize() const;

  void Awake() override;
  void Update() override;

 private:
  struct ArrowOnTarget {
    engine::Ref<gui::RectTransform> target;
    engine::Vector2 targetAnchor;
    engine::Vector2 offset;
    float angle = 0;
    int arrowIndex = 1;
  };

  void UpdateActivations();
  void LayoutHole(engine::Vector2 position, engine::Vector2 size, engine::Vector2 anchor, engine::Vector2 pivot,
                  engine::Vector2 padding);
  // Position and size of the hole on the remembered target; false when the target is gone.
  bool LocateTarget(const gui::RectTransform& target, engine::Vector2& position, engine::Vector2& size);
  void PlaceArrowOnTarget(const ArrowOnTarget& arrow);
  void Lift(engine::Transform& transform1, engine::GameObject* onto);
  bool PutBack(engine::Transform& transform1);
  void ShowHand(engine::Vector2 position, const char* animation);

  std::map<std::string, engine::Ref<engine::Transform>> _objectNameToParent;
  bool _isBlurOverlayOn = false;
  bool _isTargetedBlurOverlayOn = false;
  engine::Ref<gui::RectTransform> _targetedBlurOverlayTarget;
  engine::Vector2 _targetedBlurOverlayPadding;
  engine::Vector2 _targetedBlurOverlayNonBlockingPadding;
  engine::Vector2 _targetedBlurOverlayOffset;
  std::map<int, ArrowOnTarget> _arrowsOnTargets;
  std::vector<std::function<void()>> _screenClickActions;
  std::vector<const gui::RectTransform*> _ancestors;  // kept between frames so following does not allocate
  std::string _textKey;
  std::string _handAnimation;
};

}  // namespace tilvane::meta::flow::tutorials
