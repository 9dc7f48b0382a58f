/*
 * Tints an effect's particles and trail lines with the colour configured for a bead. White means
 * no tint, so a bead with a white entry or none leaves the existing colours as they are.
 */
#include "board_view/EffectColorChanger.h"

#include "platform/anim/ParticleSystem.h"

namespace tilvane::board_view {
namespace {

// The limit is on the squared distance, so the colour may be about 0.00001 away from white. Alpha
// counts too: half-transparent white is not white.
bool IsWhite(engine::Color color) {
  const float dr = color.r - 1.0f, dg = color.g - 1.0f, db = color.b - 1.0f, da = color.a - 1.0f;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

// The first entry for a bead wins; later duplicates are ignored.
engine::Color EffectColorChanger::GetColor(board::BeadColor beadColor) const {
  for (const EffectColorByBead& entry : effectColorByBeads)
    if (entry.beadColor == beadColor) return entry.color;
  return engine::Color::White();
}

void EffectColorChanger::SetBeadColor(board::BeadColor beadColor) {
  if (beadColor == board::BeadColor::None) return;
  const engine::Color color = GetColor(beadColor);
  if (IsWhite(color)) return;
  for (anim::ParticleSystem* particles : particleSystems)
    if (particles) particles->main.startColor = color;
  for (EffectTrailLine* line : trailRenderers) {
    if (!line) continue;
    line->startColor = color;
    line->endColor = color;
  }
}

}  // namespace tilvane::board_view
