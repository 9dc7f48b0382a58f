/*
 * Shows a ring of pages of which at most two are visible: the current one at _position and its
 * right neighbour one slideWidth further on. Drags and animations both change _position, and
 * UpdatePosition turns it into page places, alphas and indicator strengths. While a drag lasts
 * Update does not animate; its end, or a jump to a page, sets up the run that Animate then
 * advances each frame. Reset settles on the current page. Inactive pages are passed over
 * throughout, and slideWidth must be above zero because positions are divided by it.
 */
#include "ui/kit/HorizontalSlidePanelController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "ui/kit/IndicatorController.h"

namespace tilvane::ui {

namespace {

// A page takes pointer input only while it is more than this shown.
constexpr float InputAlpha = 0.25f;

// The slope is 6t - 6t * t: zero at both ends and at most 1.5, at t = 0.5. OnEndDrag uses these
// figures to match the speed of a flick.
float Smoothstep(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void HorizontalSlidePanelController::Awake() {
  if (firstIndicator == nullptr) return;
  _indicators = {firstIndicator};
  const engine::Ref<HorizontalSlidePanelController> self(this);
  firstIndicator->SetClickAction([self] {
    if (HorizontalSlidePanelController* panel = self.Get()) panel->GoToSlideNumber(0);
  });
}

void HorizontalSlidePanelController::OnEnable() { Initialise(); }

void HorizontalSlidePanelController::SetSlides(std::vector<gui::CanvasGroup*> pages) {
  slides = std::move(pages);
  Initialise();
}

bool HorizontalSlidePanelController::IsActive(int index) const {
  return index >= 0 && index < static_cast<int>(slides.size()) && slides[index] != nullptr &&
         slides[index]->gameObject().ActiveInHierarchy();
}

// Searches from the page to the end of the list, then wraps round from the other end. The page
// itself is never returned, so -1 means that no other page is active.
int HorizontalSlidePanelController::GetNextSlideIndex(int currentIndex, bool toTheRight) const {
  const int count = static_cast<int>(slides.size());
  const int step = toTheRight ? 1 : -1;
  for (int i = currentIndex + step; i >= 0 && i < count; i += step)
    if (IsActive(i)) return i;
  if (toTheRight) {
    for (int i = 0; i < currentIndex; ++i)
      if (IsActive(i)) return i;
  } else {
    for (int i = count - 1; i > currentIndex; --i)
      if (IsActive(i)) return i;
  }
  return -1;
}

// Counts the steps over active pages in one direction. The number of slides serves as "not
// reachable", since a real distance is always smaller.
int HorizontalSlidePanelController::GetDistanceToSlide(int target, bool toTheRight) const {
  const int count = static_cast<int>(slides.size());
  int at = _currentSlideIndex;
  for (int distance = 1; distance <= count; ++distance) {
    at = GetNextSlideIndex(at, toTheRight);
    if (at < 0) return count;
    if (at == target) return distance;
  }
  return count;
}

void HorizontalSlidePanelController::SetAlpha(int index, float alpha) {
  if (index < 0 || index >= static_cast<int>(slides.size()) || slides[index] == nullptr) return;
  slides[index]->alpha = alpha;
  slides[index]->blocksRaycasts = alpha > InputAlpha;
}

void HorizontalSlidePanelController::SetX(int index, float x) {
  if (index < 0 || index >= static_cast<int>(slides.size()) || slides[index] == nullptr) return;
  engine::Transform& page = slides[index]->transform();
  engine::Vector3 at = page.LocalPosition();
  at.x = x;
  page.SetLocalPosition(at);
}

// Inactive pages are made transparent too, so one that is switched on later does not appear over
// the current page.
void HorizontalSlidePanelController::Initialise() {
  if (slides.empty()) return;
  for (int i = 0; i < static_cast<int>(slides.size()); ++i) SetAlpha(i, 0.0f);
  for (int i = 0; i < static_cast<int>(slides.size()); ++i)
    if (IsActive(i)) {
      _currentSlideIndex = i;
      break;
    }
  Reset();
}

void HorizontalSlidePanelController::Reset() {
  SetX(_currentSlideIndex, 0.0f);
  SetAlpha(_currentSlideIndex, 1.0f);
  for (int i = 0; i < static_cast<int>(slides.size()); ++i)
    if (i != _currentSlideIndex && IsActive(i)) SetAlpha(i, 0.0f);
  _position = 0.0f;
  _speed = 0.0f;
  UpdateIndicators();
}

void HorizontalSlidePanelController::UpdatePosition(bool skipSlideUpdate) {
  // Brings _position back to between -slideWidth and 0 by changing the current page. With a width
  // of 800, -900 becomes -100 on the next page to the right, while +100 becomes -700 on the page
  // to the left, with the old page now its right neighbour at +100.
  if (!skipSlideUpdate && _position != 0.0f) {
    const bool negative = _position < 0.0f;
    const int steps = negative ? static_cast<int>(std::floor(-_position / slideWidth)) : static_cast<int>(std::ceil(_position / slideWidth));
    for (int n = 0; n < steps; ++n) {
      _position += negative ? slideWidth : -slideWidth;
      SetAlpha(_currentSlideIndex, 0.0f);
      const int next = GetNextSlideIndex(_currentSlideIndex, negative);
      if (next < 0) {
        Reset();
        return;
      }
      _currentSlideIndex = next;
    }
  }
  // With no other active page there is nothing to slide to, so a lone page springs back to 0.
  const int right = GetNextSlideIndex(_currentSlideIndex, true);
  if (right < 0) {
    Reset();
    return;
  }
  // The share of the right neighbour in view: 0.25 at -200 with a width of 800. The two alphas
  // always add up to 1.
  const float shown = -_position / slideWidth;
  SetX(_currentSlideIndex, _position);
  SetAlpha(_currentSlideIndex, 1.0f - shown);
  SetX(right, _position + slideWidth);
  SetAlpha(right, shown);
  for (int i = 0; i < static_cast<int>(slides.size()); ++i)
    if (i != _currentSlideIndex && i != right && IsActive(i)) SetAlpha(i, 0.0f);
  UpdateIndicators();
}

void HorizontalSlidePanelController::OnBeginDrag(const engine::PointerEventData&) { _dragging = true; }

void HorizontalSlidePanelController::OnDrag(const engine::PointerEventData& data) {
  if (slides.empty()) return;
  const float dt = core::Time::UnscaledDeltaTime();
  // A frame without elapsed time gives no usable speed, and dividing by it must be avoided.
  _speed = dt > 0.0f ? data.delta.x / dt : 0.0f;
  _position += data.delta.x;
  UpdatePosition(false);
  _lastDragTime = core::Time::UnscaledTime();
}

void HorizontalSlidePanelController::OnEndDrag(const engine::PointerEventData&) {
  _dragging = false;
  if (slides.empty()) return;
  const double now = core::Time::UnscaledTime();
  // A pause before the release slows the flick by how long the finger rested.
  if (now > _lastDragTime) _speed *= static_cast<float>(core::Time::UnscaledDeltaTime() / (now - _lastDragTime));
  const float p = -_position / slideWidth;
  const float v = _speed / slideWidth;
  // A flick of at least the threshold wins over the position; a slower release goes to the nearer
  // page. With a threshold of 1, p = 0.3 and v = -2 goes right, but p = 0.3 and v = -0.5 goes
  // back.
  _animationTargetRight = (p < 0.5f && v <= -dragEndSpeedThreshold) || (p >= 0.5f && v < dragEndSpeedThreshold);
  float base = animationMinSpeed;
  // Finishing to the right moves the pages leftward (v < 0); returning moves them rightward (v > 0).
  const bool disagrees = v == 0.0f || (_animationTargetRight ? v > 0.0f : v < 0.0f);
  if (disagrees) {
    _animationT = 0.0f;
  } else {
    const float s = std::fabs(v);
    // At or above the curve's steepest slope the run starts in its middle, and dividing by 1.5
    // makes the speed there equal the flick's, up to animationMaxSpeed. Below it the square root
    // stays real, as s / animationMinSpeed is under 1.5.
    if (s >= 1.5f * animationMinSpeed) {
      _animationT = 0.5f;
      base = std::min(s / 1.5f, animationMaxSpeed);
    } else {
      // Where the smoothstep curve has the flick's slope, so the motion carries on without a jump.
      _animationT = (6.0f - std::sqrt(36.0f - 24.0f * s / animationMinSpeed)) / 12.0f;
    }
  }
  const float remaining = _animationTargetRight ? 1.0f - p : p;
  // Progress runs from 0 to 1 whatever the distance, so a shorter way needs a higher rate: a base
  // of 2 with a quarter page left gives 8 per second. With nothing left the large factor ends the
  // run quickly without a division by zero.
  _animationSpeed = remaining == 0.0f ? base * 100.0f : base / remaining;
  _animationStartPosition = _position;
  // An empty list tells Animate that this is a single move between two neighbours.
  _animationCurrentIndices.clear();
}

// The number counts active pages only: if the second of three pages is inactive, number 1 is the
// third page.
bool HorizontalSlidePanelController::GoToSlideNumber(int targetSlideNumber) {
  int number = 0;
  for (int i = 0; i < static_cast<int>(slides.size()); ++i) {
    if (!IsActive(i)) continue;
    if (number == targetSlideNumber) return GoToSlideIndex(i);
    ++number;
  }
  return false;
}

bool HorizontalSlidePanelController::GoToSlideIndex(int targetIndex) {
  const int count = static_cast<int>(slides.size());
  if (targetIndex == _currentSlideIndex || targetIndex < 0 || targetIndex >= count || !IsActive(targetIndex)) return false;
  const int right = GetDistanceToSlide(targetIndex, true);
  const int left = GetDistanceToSlide(targetIndex, false);
  if (right >= count) return false;
  // The shorter way round wins: of five active pages, going from the first to the last takes one
  // step left instead of four right. On a tie the order in the list decides.
  _animationTargetRight = left > right || (left == right && _currentSlideIndex < targetIndex);
  _animationT = 0.0f;
  _animationSpeed = animationMaxSpeed;
  _animationCurrentIndices.clear();
  // Lists the pages to leave, from the current one up to but not including the target; going right
  // from 0 to 3 gives 0, 1, 2. The size limit ends the walk even if the target is never met.
  for (int at = _currentSlideIndex; at != targetIndex && at >= 0 && static_cast<int>(_animationCurrentIndices.size()) < count;
       at = GetNextSlideIndex(at, _animationTargetRight))
    _animationCurrentIndices.push_back(at);
  return true;
}

void HorizontalSlidePanelController::Animate(float dt) {
  _animationT += dt * _animationSpeed;
  const int k = std::max(1, static_cast<int>(_animationCurrentIndices.size()));
  if (!_animationCurrentIndices.empty()) {
    const int i = static_cast<int>(std::floor(_animationT * static_cast<float>(k)));
    if (i >= 0 && i < static_cast<int>(_animationCurrentIndices.size()) && i != _animationIndex) {
      _animationIndex = i;
      const int listed = _animationCurrentIndices[i];
      SetAlpha(_currentSlideIndex, 0.0f);
      // The current page is always the left one of the visible pair. Going left, that is the
      // neighbour of the page being left, so it starts at -slideWidth, with the old page at 0, and
      // moves in to 0.
      _currentSlideIndex = _animationTargetRight ? listed : GetNextSlideIndex(listed, false);
      _animationStartPosition = _animationTargetRight ? 0.0f : -slideWidth;
    }
  }
  if (_animationT >= 1.0f) {
    // After a move to the right the current page is still the one being left, so it has to step on
    // before Reset settles it. After a move to the left it is already the page arrived at.
    if (_animationTargetRight) {
      const int next = GetNextSlideIndex(_currentSlideIndex, true);
      if (next >= 0) {
        SetAlpha(_currentSlideIndex, 0.0f);
        _currentSlideIndex = next;
      }
    }
    Reset();
    // No page of the list has this index, so the next run sets up its first page again.
    _animationIndex = -1;
    return;
  }
  const float s = Smoothstep(_animationT);
  const float scaled = static_cast<float>(k) * s;
  const float f = std::clamp(scaled - std::floor(scaled), 0.0f, 1.0f);
  const float end = _animationTargetRight ? -slideWidth : 0.0f;
  _position = _animationStartPosition + (end - _animationStartPosition) * f;
  // Passes true because the current page is chosen above and must not be changed again from the
  // position.
  UpdatePosition(true);
}

void HorizontalSlidePanelController::Update() {
  if (!_dragging && _animationT < 1.0f) Animate(core::Time::UnscaledDeltaTime());
  UpdateIndicators();
  // The page in view can be switched off at any time; the panel then settles on the next active
  // one. If there is none, it stays as it is.
  if (!slides.empty() && !IsActive(_currentSlideIndex)) {
    const int next = GetNextSlideIndex(_currentSlideIndex, true);
    if (next >= 0) {
      _currentSlideIndex = next;
      Reset();
    }
  }
}

// Makes missing dots on demand and keeps them for reuse; UpdateIndicators hides the surplus.
// Returns null if a dot is missing and there is no first one to copy.
IndicatorController* HorizontalSlidePanelController::IndicatorAt(int place) {
  while (static_cast<int>(_indicators.size()) <= place) {
    if (firstIndicator == nullptr) return nullptr;
    // A copy of the first dot beside it, its tap going to its own page.
    engine::GameObject& source = firstIndicator->gameObject();
    const int number = static_cast<int>(_indicators.size());
    engine::GameObject& copy = engine::GameObject::Create(source.Name() + " (" + std::to_string(number) + ")", source.transform().Parent());
    auto& rect = copy.AddComponent<gui::RectTransform>();
    if (const gui::RectTransform* from = source.GetComponent<gui::RectTransform>()) {
      rect.anchorMin = from->anchorMin;
      rect.anchorMax = from->anchorMax;
      rect.sizeDelta = from->sizeDelta;
      rect.anchoredPosition = from->anchoredPosition;
    }
    auto& dot = copy.AddComponent<IndicatorController>();
    dot.offAlpha = firstIndicator->offAlpha;
    dot.onAlpha = firstIndicator->onAlpha;
    dot.offScale = firstIndicator->offScale;
    dot.onScale = firstIndicator->onScale;
    if (firstIndicator->image != nullptr) {
      gui::Image& image = copy.AddComponent<gui::Image>();
      image.sprite = firstIndicator->image->sprite;
      image.color = firstIndicator->image->color;
      dot.image = &image;
    }
    // A first dot that scales itself must have copies that scale themselves, not the original.
    if (firstIndicator->scaledObject == &source.transform()) dot.scaledObject = &copy.transform();
    copy.AddComponent<gui::Button>();
    const engine::Ref<HorizontalSlidePanelController> self(this);
    dot.SetClickAction([self, number] {
      if (HorizontalSlidePanelController* panel = self.Get()) panel->GoToSlideNumber(number);
    });
    _indicators.push_back(&dot);
  }
  return _indicators[place];
}

void HorizontalSlidePanelController::UpdateIndicators() {
  int count = 0;
  int current = 0;
  for (int i = 0; i < static_cast<int>(slides.size()); ++i) {
    // The current page counts even when it has just been switched off, so its dot keeps a valid
    // place until Update moves on.
    if (!IsActive(i) && i != _currentSlideIndex) continue;
    if (i == _currentSlideIndex) current = count;
    ++count;
  }
  // A single page lights the first dot fully and hides the rest; with no pages all dots are
  // hidden.
  if (count <= 1) {
    for (std::size_t i = 0; i < _indicators.size(); ++i) {
      _indicators[i]->gameObject().SetActive(count == 1 && i == 0);
      if (count == 1 && i == 0) _indicators[i]->Set(1.0f);
    }
    return;
  }
  const float shown = -_position / slideWidth;
  for (int place = 0; place < count; ++place) {
    IndicatorController* dot = IndicatorAt(place);
    if (dot == nullptr) break;
    dot->gameObject().SetActive(true);
    // The two visible pages share the light, wrapping at the end: on the last of three pages with
    // a quarter of the next shown, the third dot gets 0.75 and the first 0.25.
    dot->Set(place == current ? 1.0f - shown : place == (current + 1) % count ? shown : 0.0f);
  }
  for (std::size_t i = static_cast<std::size_t>(count); i < _indicators.size(); ++i) _indicators[i]->gameObject().SetActive(false);
}

}  // namespace tilvane::ui
