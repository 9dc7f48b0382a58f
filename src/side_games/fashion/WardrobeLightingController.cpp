/*
 * Animates a row of images by giving each light a target intensity and moving its current
 * intensity towards that target every frame. OnEnable picks the first program and sizes the two
 * intensity lists to match lightOnImages, so a change to the image list needs a new OnEnable.
 * Update switches programs when the time is up and then lets UpdateLighting set targets and write
 * the alphas.
 */
#include "side_games/fashion/WardrobeLightingController.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"

namespace tilvane::side_games {

// Each row gives mode, segments, speed, duration, fade-in speed and fade-out speed. Played in
// order, one round takes 1 + 4 + 4 + 2 + 2 = 13 seconds.
std::vector<LightingProgram> WardrobeLightingController::DefaultPrograms() {
  return {{LightingMode::Blink, 1, 4.0f, 1.0f, 8.0f, 4.0f},
          {LightingMode::Strips, 8, 8.0f, 4.0f, 8.0f, 4.0f},
          {LightingMode::Strips, 8, -8.0f, 4.0f, 8.0f, 4.0f},
          {LightingMode::ToggleBlink, 8, 4.0f, 2.0f, 8.0f, 4.0f},
          {LightingMode::ShuffleFade, 8, 8.0f, 2.0f, 4.0f, 4.0f}};
}

int WardrobeLightingController::PickProgram(int after) const {
  const int count = static_cast<int>(programs.size());
  if (count == 0) return 0;
  // The random choice does not look at the previous program, so the same one may come up again.
  if (randomProgramSelection) return core::Random::Range(0, count);
  // A negative value asks for the first program. With five programs, 4 is followed by (4 + 1) % 5
  // = 0.
  return after < 0 ? 0 : (after + 1) % count;
}

int WardrobeLightingController::SegmentLength(const LightingProgram& program) const {
  const int n = static_cast<int>(_lightIntensities.size());
  // Zero segments would divide by zero; one segment is the nearest pattern.
  const int segments = program.segments == 0 ? 1 : program.segments;
  // With 5 lights and 8 segments the division gives 0, which callers would then divide by; the
  // minimum of 1 prevents that. 20 lights in 8 segments give a length of 2.
  return std::max(1, n / segments);
}

void WardrobeLightingController::OnEnable() {
  // The program must be chosen before InitLighting, which reads it to lay out the first targets.
  _currentProgram = PickProgram(-1);
  _programStartTime = core::Time::CurrentTime();
  InitLighting(false);
}

void WardrobeLightingController::InitLighting(bool updating) {
  if (!updating) {
    if (lightOnImages.empty()) {
      engine::Transform& self = transform();
      for (int i = 0; i < self.ChildCount(); ++i) {
        // A child's result is stored even when it is null, so list positions match child
        // positions; UpdateLighting skips null entries.
        lightOnImages.push_back(self.GetChild(i)->gameObject().GetComponent<gui::Image>());
      }
    }
    // Only a fresh start turns the lights dark. On a program change the intensities stay, so
    // lights fade on from where they are.
    _lightIntensities.assign(lightOnImages.size(), 0.0f);
    _targetLightIntensities.assign(lightOnImages.size(), 0.0f);
  }
  if (programs.empty()) return;
  const LightingProgram& program = programs[static_cast<std::size_t>(_currentProgram)];
  // Setting _stage to 0 makes UpdateLighting treat stage 0 as done, so its targets are laid out
  // here. 16 lights in 8 segments get 1, 1, 0, 0 and so on.
  if (program.mode == LightingMode::Strips) {
    const int segLen = SegmentLength(program);
    for (std::size_t i = 0; i < _targetLightIntensities.size(); ++i) {
      _targetLightIntensities[i] = ((static_cast<int>(i) / segLen) % 2 == 0) ? 1.0f : 0.0f;
    }
    _stage = 0;
  }
}

void WardrobeLightingController::Update() {
  if (programs.empty()) return;
  const double now = core::Time::CurrentTime();
  if (programs[static_cast<std::size_t>(_currentProgram)].duration < now - _programStartTime) {
    _currentProgram = PickProgram(_currentProgram);
    _programStartTime = now;
    InitLighting(true);
  }
  UpdateLighting();
}

void WardrobeLightingController::UpdateLighting() {
  if (programs.empty()) return;
  const LightingProgram& program = programs[static_cast<std::size_t>(_currentProgram)];
  const double now = core::Time::CurrentTime();
  // At speed 4, 0.6 seconds into the program gives 2.4, which is stage 2.
  const int stage = static_cast<int>(program.speed * (now - _programStartTime));
  const int n = static_cast<int>(_lightIntensities.size());
  if (stage != _stage && n > 0) {
    _stage = stage;
    const int segLen = SegmentLength(program);
    const float c = static_cast<float>(stage % 2);
    const float d = 1.0f - c;
    for (int i = 0; i < n; ++i) {
      const bool evenSegment = (i / segLen) % 2 == 0;
      float target = 0.0f;
      switch (program.mode) {
        case LightingMode::Blink: target = (evenSegment ? 1.0f : 0.0f) * d; break;
        case LightingMode::ToggleBlink: target = evenSegment ? d : c; break;
        case LightingMode::Strips: target = (((i - stage) / segLen) & 1) == 0 ? 1.0f : 0.0f; break;
        // Drawn once per stage and not per frame, so a light has time to fade towards its value.
        case LightingMode::ShuffleFade: target = core::Random::Range(0.0f, 1.0f); break;
      }
      _targetLightIntensities[static_cast<std::size_t>(i)] = target;
    }
  }
  const float dt = core::Time::DeltaTime();
  for (int i = 0; i < n; ++i) {
    float& intensity = _lightIntensities[static_cast<std::size_t>(i)];
    const float target = _targetLightIntensities[static_cast<std::size_t>(i)];
    if (target >= intensity) {
      // At a fade-in speed of 8, a frame of 0.02 seconds adds 0.16. The clamp stops the light at
      // its target instead of overshooting.
      intensity = std::min(target, intensity + dt * program.lightFadeInSpeed);
    } else {
      intensity = std::max(target, intensity - dt * program.lightFadeOutSpeed);
    }
    if (gui::Image* image = lightOnImages[static_cast<std::size_t>(i)]) {
      image->color.a = OffAlpha + (OnAlpha - OffAlpha) * intensity;
    }
  }
}

}  // namespace tilvane::side_games
