// The fading tail behind a moving effect view: `segments` sprites laid on the positions the view's root held over
// the last frames, each one smaller and fainter than the one before it. When the root stops, the tail draws in
// behind it within `segments` frames; a tail starts where its view stands on its first frame (or again on being
// shown), with no streak from where it was made. The sprites are made once when the view wakes, so a flying
// trail allocates nothing.
#pragma once
#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {
class SpriteRenderer;
}

namespace tilvane::board_view {

class EffectTrail final : public engine::Component {
 public:
  static constexpr int MaxSegments = 16;

  // Set by the template.
  int segments = 8;
  std::string sprite;
  engine::Color color = engine::Color::White();
  // The size of the segment nearest the head, in world units; the last one is `endScale` of it.
  float startSize = 0.3f;
  float endScale = 0.25f;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Where segment `index` (0 nearest the head) stands and how opaque it is, as of the last frame.
  engine::Vector3 SegmentPosition(int index) const;
  float SegmentAlpha(int index) const;
  int SegmentCount() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Fill(engine::Vector3 position);

  std::array<engine::SpriteRenderer*, MaxSegments> _sprites{};
  // The head's positions, newest at _newest, as a ring one longer than the longest tail.
  static constexpr int RingSize = MaxSegments + 1;
  std::array<engine::Vector3, RingSize> _points{};
  int _newest = 0;
  // Until its first frame the tail does not know where its view was put.
  bool _fresh = true;
};

}  // namespace tilvane::board_view
