// The fast-forward group of a playing task: the button that starts it, the flickering tape overlay drawn
// over the screen while it runs, and the sound that replaces the map music. The root carries no behaviour of
// its own; the Task state makes it once and keeps it across tasks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class AudioManager;
class MusicManager;
struct AudioItems;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::gui {
class Button;
class Image;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}
namespace tilvane::ui::GameActions {
class GameAction;
class MaterialProperties;
}  // namespace tilvane::ui::GameActions

namespace tilvane::meta {

class MetaGameStateManager;
class TaskData;
class TaskStepManager;
struct TaskConfigs;

class FastForwardController final : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<FastForwardController*> {};
};

// Shown while the map plays a task that allows fast-forward and none runs; a tap starts it and hides the
// button. Paused fast-forward hides it too; resumed, it comes back only when no fast-forward runs.
class FastForwardButtonController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template; either action may be absent.
  gui::Button* button = nullptr;
  ui::GameActions::GameAction* AppearAction = nullptr;
  ui::GameActions::GameAction* DisappearAction = nullptr;

  bool Clickable() const { return clickable; }
  void OnClick();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyStateRule();
  void Show();
  void Hide();

  ui::UIEventManager* uiEventManager = nullptr;
  MetaGameStateManager* metaGameStateManager = nullptr;
  TaskData* taskData = nullptr;
  TaskStepManager* taskStepManager = nullptr;
  const TaskConfigs* taskConfigs = nullptr;
  bool clickable = false;
  std::uint64_t _stateListener = 0;
  std::vector<std::uint64_t> _taskListeners;
};

// The tape look of fast-forward: noise and lit scan lines over the screen, each frame new. The lines are a
// one-pixel-wide texture of `whiteLinesResolution` rows (one grey level each); the overlay's material
// receives the noise tiling and offset and the background and foreground alphas ("_Alphas").
class FastForwardOverlayController final : public engine::Component, public di::IInjectable {
 public:
  struct Range {
    float min = 0.0f;
    float max = 0.0f;
    float At(float t) const { return min + (max - min) * t; }
  };

  static constexpr const char* ShaderName = "Tilvane/FastForwardOverlayShader";
  static constexpr const char* MainTexProperty = "_MainTex";
  static constexpr const char* LinesTexProperty = "_LinesTex";
  static constexpr const char* AlphasProperty = "_Alphas";

  void Inject(di::Injector& in) override;

  // Set by the template. The line images, when given, draw the rows of the lines texture top to bottom.
  gui::Image* overlayImage = nullptr;
  std::string noiseTexture;
  std::vector<gui::Image*> lineImages;

  Range backgroundAlphaRange{0.15f, 0.2f};
  Range foregroundAlphaRange{0.25f, 0.35f};
  Range whiteLinesAlphaRange{0.25f, 0.5f};
  bool coupleBackgroundForegroundAlphas = true;
  int whiteLinesResolution = 16;
  float whiteLinesDistribution = 0.1f;
  float minNoiseTextureTiling = 4.0f;

  // How often the noise repeats across and down a screen of this aspect (width / height).
  static engine::Vector2 NoiseTiling(float aspect, float minTiling);

  // The lines texture: one grey level per row, alpha always 1.
  const std::vector<std::uint8_t>& WhiteLines() const { return _whiteLines; }
  engine::Vector2 NoiseTilingApplied() const { return _noiseTiling; }
  engine::Vector2 NoiseOffset() const { return _noiseOffset; }
  bool OverlayShown() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetShown(bool shown);
  void ApplyLines();

  TaskData* taskData = nullptr;
  ui::GameActions::MaterialProperties* _material = nullptr;
  std::vector<std::uint8_t> _whiteLines;
  engine::Vector2 _noiseTiling;
  engine::Vector2 _noiseOffset;
  std::vector<std::uint64_t> _taskListeners;
};

// While fast-forward runs the map music is silent and the tape sound loops; it starts and stops with a sound
// of its own.
class FastForwardAudioController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  bool Playing() const { return playing; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartSound();
  void StopSound();

  TaskData* taskData = nullptr;
  app::MusicManager* musicManager = nullptr;
  app::AudioManager* audioManager = nullptr;
  const app::AudioItems* audioItems = nullptr;
  bool playing = false;
  std::vector<std::uint64_t> _taskListeners;
};

}  // namespace tilvane::meta
