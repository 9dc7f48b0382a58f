/*
 * Lays a row of sprites along the root's recent path. Awake creates the sprites with their fixed
 * size and opacity; after that LateUpdate only writes the head's position into a ring and moves
 * each sprite to an older entry. OnEnable marks the tail fresh, which makes the next LateUpdate
 * overwrite the whole ring first, so positions from before the view was hidden are forgotten.
 */
#include "board_view/EffectTrail.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

int EffectTrail::SegmentCount() const { return std::clamp(segments, 0, MaxSegments); }

void EffectTrail::Awake() {
  const int count = SegmentCount();
  for (int i = 0; i < count; ++i) {
    auto& segment = engine::GameObject::Create("Segment" + std::to_string(i), &transform());
    auto& renderer = segment.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayerName = sortingLayerName;
    // Under the head, the newest segment on top of the older ones.
    renderer.sortingOrder = sortingOrder - 1 - i;
    // Runs from 0 at the head to 1 at the tail. With the default 8 segments, the last has t = 1,
    // size 0.3 * 0.25 = 0.075 and 0.15 of the colour's alpha. A single segment keeps t = 0,
    // avoiding a division by zero.
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    const float size = startSize * (1.0f + (endScale - 1.0f) * t);
    renderer.size = {size, size};
    renderer.color = color;
    // From nearly the head's brightness to a faint last wisp, never one drawn invisible.
    renderer.color.a = color.a * (0.85f - 0.7f * t);
    _sprites[static_cast<std::size_t>(i)] = &renderer;
  }
}

void EffectTrail::OnEnable() { _fresh = true; }

void EffectTrail::Fill(engine::Vector3 position) {
  _points.fill(position);
  _newest = 0;
  for (int i = 0; i < SegmentCount(); ++i)
    if (auto* renderer = _sprites[static_cast<std::size_t>(i)]) renderer->transform().SetPosition(position);
}

void EffectTrail::LateUpdate() {
  if (_fresh) {
    _fresh = false;
    Fill(transform().Position());
  }
  _newest = (_newest + 1) % RingSize;
  _points[static_cast<std::size_t>(_newest)] = transform().Position();
  // Segment i stands where the head was i + 1 frames ago.
  for (int i = 0; i < SegmentCount(); ++i)
    if (auto* renderer = _sprites[static_cast<std::size_t>(i)]) renderer->transform().SetPosition(SegmentPosition(i));
}

engine::Vector3 EffectTrail::SegmentPosition(int index) const {
  // C++ keeps the sign of a remainder, hence the added RingSize: with _newest 0 and index 0, -1
  // becomes 16.
  const int at = ((_newest - 1 - index) % RingSize + RingSize) % RingSize;
  return _points[static_cast<std::size_t>(at)];
}

float EffectTrail::SegmentAlpha(int index) const {
  if (index < 0 || index >= SegmentCount()) return 0.0f;
  const auto* renderer = _sprites[static_cast<std::size_t>(index)];
  return renderer ? renderer->color.a : 0.0f;
}

}  // namespace tilvane::board_view
