// A particle effect stand-in: it emits for `duration` seconds after `startDelay` (forever when looping), and its
// particles live `startLifetime` seconds more. No particles are simulated; the world draws the effect's sprite
// while it is alive, in `startColor` at `startSize`.
//
// A play lasts from Play (on a system that is not alive) until nothing is left alive. Each play raises its stop
// exactly once: when it dies out by itself, when Stop clears it or its last particles die after Stop, or when
// its object is disabled or destroyed. The stop runs the callbacks given to Play, then `OnStopped`, then the
// stop action.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/GuardedEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::anim {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

class ParticleSystem final : public engine::Component {
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    engine::Color startColor = engine::Color::White();
    float startSize = 1.0f;
    float simulationSpeed = 1.0f;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    // Callback tells the object's IParticleSystemStoppedHandler components.
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
  };

  MainModule main;
  // An entry of the particle catalogue applied when the component wakes (and by ApplyCatalogue).
  std::string effectName;
  std::string sprite;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  void Play(bool withChildren = true);
  // `onStopped` runs once, when this play stops.
  void Play(std::function<void()> onStopped, bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  // Removes the living particles; emission goes on if it has not ended.
  void Clear(bool withChildren = true);

  bool IsPlaying() const { return _state == State::Playing && !_paused; }
  bool IsPaused() const { return _paused && _state != State::Stopped; }
  bool IsStopped() const { return _state == State::Stopped; }
  bool IsEmitting() const;
  bool IsAlive(bool withChildren = true) const;
  // Seconds of this play (scaled by simulationSpeed).
  float Time() const { return _time; }
  // Delay, emission and the last particles' life; infinite when looping.
  float TotalDuration() const;
  // Copies the catalogue entry's values into `main` and `sprite`; false (logged once) for a name it lacks.
  bool ApplyCatalogue(const std::string& name);

  GuardedEvent<ParticleSystem&> OnStopped;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Stopping };
  std::vector<ParticleSystem*> Family(bool withChildren);
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior behavior);
  void Stopped(bool fromDisable);

  State _state = State::Stopped;
  bool _paused = false;
  float _time = 0.0f;
  float _emissionEnd = 0.0f;  // time at which emission ended (Stopping)
  bool _started = false;
  bool _touched = false;  // played or stopped since it was enabled: Start does not play it on awake then
  std::string _applied;
  std::vector<std::function<void()>> _onStopped;
};

}  // namespace tilvane::anim
