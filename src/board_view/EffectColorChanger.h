// Recolours an effect view by bead colour: the start colour of its particle effects and both ends of its trail
// lines take the colour listed for the bead. A bead without an entry (or listed as white) leaves the effect as it
// was drawn, and so does None.
#pragma once
#include <vector>

#include "board/model/data/BeadColor.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::anim {
class ParticleSystem;
}

namespace tilvane::board_view {

// A trail line's two end colours, read by the renderer of the line.
class EffectTrailLine : public engine::Component {
 public:
  engine::Color startColor = engine::Color::White();
  engine::Color endColor = engine::Color::White();
};

struct EffectColorByBead {
  engine::Color color = engine::Color::White();
  board::BeadColor beadColor = board::BeadColor::None;
};

class EffectColorChanger : public engine::Component {
 public:
  // Set by the template.
  std::vector<anim::ParticleSystem*> particleSystems;
  std::vector<EffectTrailLine*> trailRenderers;
  std::vector<EffectColorByBead> effectColorByBeads;

  void SetBeadColor(board::BeadColor beadColor);

 private:
  engine::Color GetColor(board::BeadColor beadColor) const;
};

}  // namespace tilvane::board_view
