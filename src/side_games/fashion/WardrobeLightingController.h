// The wardrobe popup's marquee lights: a row of images whose alpha follows a program of patterns. Each
// program runs for its duration, then the next one (in order, or at random) starts. A stage is
// `speed` x the program's running time, truncated; each new stage sets every light's target, and every
// frame each light fades towards its target at the program's fade speeds.
//
// A program with `segments` 0 is taken as one segment. Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"

namespace tilvane::gui {
class Image;
}

namespace tilvane::side_games {

enum class LightingMode : std::int32_t { Blink = 0, ToggleBlink = 1, Strips = 2, ShuffleFade = 3 };

struct LightingProgram {
  LightingMode mode = LightingMode::Blink;
  int segments = 8;
  float speed = 8.0f;  // stages per second; negative runs strips the other way
  float duration = 4.0f;
  float lightFadeInSpeed = 8.0f;
  float lightFadeOutSpeed = 4.0f;
};

class WardrobeLightingController : public engine::Component {
 public:
  // The five programs the popup plays unless the template sets its own.
  static std::vector<LightingProgram> DefaultPrograms();

  void OnEnable() override;

  void InitLighting(bool updating);
  void UpdateLighting();

  const std::vector<float>& LightIntensities() const { return _lightIntensities; }
  const std::vector<float>& TargetLightIntensities() const { return _targetLightIntensities; }
  int CurrentProgram() const { return _currentProgram; }

  std::vector<gui::Image*> lightOnImages;
  float OffAlpha = 0.0f;
  float OnAlpha = 1.0f;
  bool randomProgramSelection = false;
  std::vector<LightingProgram> programs = DefaultPrograms();

 private:
  void Update() override;
  int PickProgram(int after) const;
  int SegmentLength(const LightingProgram& program) const;

  std::vector<float> _lightIntensities;
  std::vector<float> _targetLightIntensities;
  int _currentProgram = 0;
  double _programStartTime = 0.0;
  int _stage = 0;
};

}  // namespace tilvane::side_games
