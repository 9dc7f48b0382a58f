// A swipeable carousel of pages with page dots. The player drags the current page sideways; on release the
// panel finishes the move to the page on the right or springs back (past half way it finishes, unless
// flicked back; before half way it springs back, unless flicked on), at a speed that carries the flick on.
// A tap on a dot animates through the pages between to that page. Pages inactive in the scene are skipped
// everywhere, and the pages wrap round at both ends; pages cross-fade as they slide, and a page takes input
// only while it is more than a quarter shown. Positions are in the panel's local units. Main thread only.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/PointerHandlers.h"

namespace tilvane::gui {
class CanvasGroup;
}

namespace tilvane::ui {

class IndicatorController;

class HorizontalSlidePanelController final : public engine::Component,
                                             public engine::IBeginDragHandler,
                                             public engine::IDragHandler,
                                             public engine::IEndDragHandler {
 public:
  // Set by the template.
  std::vector<gui::CanvasGroup*> slides;
  IndicatorController* firstIndicator = nullptr;
  float slideWidth = 100.0f;
  float dragEndSpeedThreshold = 0.2f;  // page widths per second
  float animationMinSpeed = 1.0f;      // whole animations per second
  float animationMaxSpeed = 4.0f;

  void SetSlides(std::vector<gui::CanvasGroup*> pages);
  // Animates to the n-th active page (from 0); false when no animation started.
  bool GoToSlideNumber(int targetSlideNumber);
  // Animates to the page at that index; false when it is the current page, out of range, inactive or
  // unreachable.
  bool GoToSlideIndex(int targetIndex);

  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

  // The first active page from `currentIndex` in the direction, wrapping round; -1 when no other is active.
  int GetNextSlideIndex(int currentIndex, bool toTheRight) const;
  int CurrentSlideIndex() const { return _currentSlideIndex; }
  float Position() const { return _position; }
  bool IsAnimating() const { return _animationT < 1.0f; }
  bool IsAnimatingToTheRight() const { return _animationTargetRight; }
  const std::vector<IndicatorController*>& Indicators() const { return _indicators; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  bool IsActive(int index) const;
  int GetDistanceToSlide(int target, bool toTheRight) const;
  void Initialise();
  void Reset();
  void UpdatePosition(bool skipSlideUpdate);
  void SetAlpha(int index, float alpha);
  void SetX(int index, float x);
  void Animate(float dt);
  void UpdateIndicators();
  IndicatorController* IndicatorAt(int place);

  std::vector<IndicatorController*> _indicators;
  int _currentSlideIndex = 0;
  float _position = 0.0f;
  float _speed = 0.0f;
  bool _dragging = false;
  double _lastDragTime = 0.0;
  float _animationStartPosition = 0.0f;
  float _animationT = 2.0f;
  float _animationSpeed = 0.0f;
  bool _animationTargetRight = false;
  std::vector<int> _animationCurrentIndices;
  int _animationIndex = -1;
};

}  // namespace tilvane::ui
