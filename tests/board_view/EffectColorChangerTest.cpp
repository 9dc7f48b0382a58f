/*
 * Checks which bead colours make an effect change colour. The fixture starts the particles and the
 * trail line grey, and the test compares single channels after each call.
 */
#include <gtest/gtest.h>

#include "board_view/EffectColorChanger.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

// An effect with one particle system and one trail line, drawn grey, with a colour for red beads only.
class EffectColorChangerTest : public tilvane::testing::HarnessTest {
 protected:
  EffectColorChangerTest() {
    auto& view = engine::GameObject::Create("Effect");
    changer = &view.AddComponent<EffectColorChanger>();
    particles = &view.AddComponent<anim::ParticleSystem>();
    line = &view.AddComponent<EffectTrailLine>();
    particles->main.startColor = grey;
    line->startColor = line->endColor = grey;
    changer->particleSystems = {particles};
    changer->trailRenderers = {line};
    // Red maps to a colour, Blue to white, and Green and None have no entry, so the table offers
    // both ways to stay untouched: nothing found, or white found.
    changer->effectColorByBeads = {{red, board::BeadColor::Red}, {engine::Color::White(), board::BeadColor::Blue}};
  }
  static constexpr engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
  EffectColorChanger* changer = nullptr;
  anim::ParticleSystem* particles = nullptr;
  EffectTrailLine* line = nullptr;
};

TEST_F(EffectColorChangerTest, OnlyABeadWithAColourOtherThanWhiteRecolours) {
  for (board::BeadColor untouched : {board::BeadColor::None, board::BeadColor::Green, board::BeadColor::Blue}) {
    changer->SetBeadColor(untouched);
    EXPECT_EQ(particles->main.startColor.r, grey.r) << static_cast<int>(untouched);
    EXPECT_EQ(line->endColor.g, grey.g) << static_cast<int>(untouched);
  }
  changer->SetBeadColor(board::BeadColor::Red);
  // Grey is 0.5 in every colour channel and red is (1, 0, 0), so any channel read here would still
  // be 0.5 if its target had been missed.
  EXPECT_EQ(particles->main.startColor.g, 0.0f);
  EXPECT_EQ(line->startColor.r, 1.0f);
  EXPECT_EQ(line->endColor.b, 0.0f);
}

}  // namespace
}  // namespace tilvane::board_view
