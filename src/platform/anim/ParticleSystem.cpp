/*
 * Runs an effect as a clock and a three-state machine. Play, Stop, Pause and Clear act on the
 * systems Family returns, this one first, while Update moves _time forward and compares it with
 * the delay, duration and lifetime in main. A running play ends through Stopped, which resets the
 * state before it tells anyone; the exception is OnDisable on a component being destroyed, which
 * drops the callbacks instead.
 */
#include "platform/anim/ParticleSystem.h"

#include <cmath>
#include <limits>

#include "platform/anim/IParticleSystemStoppedHandler.h"
#include "platform/anim/ParticleCatalogue.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tilvane::anim {
namespace {

// Logs what f throws and returns normally, so one failing callback does not keep the later ones,
// or the stop action, from running.
template <class F>
void Guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[Anim]: ") + what + " threw: " + e.what());
  } catch (...) {
    core::Log::Error(std::string("[Anim]: ") + what + " threw an unknown exception");
  }
}

// Negative, NaN and infinite values all become 0, so an infinite duration means no emission time,
// not endless emission; only loop gives that.
float NonNegative(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren) return {this};
  std::vector<ParticleSystem*> all = gameObject().GetComponentsInChildren<ParticleSystem>();
  // Removing this system before putting it in front keeps it from being listed twice if the search
  // returned it too.
  std::erase(all, this);
  all.insert(all.begin(), this);
  return all;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) ps->PlaySelf();
}

void ParticleSystem::Play(std::function<void()> onStopped, bool withChildren) {
  // Stored before playing, because PlaySelf on an inactive system stops at once and must find it.
  // It belongs to this system alone, not to the children, and joins the current play if one is
  // running.
  if (onStopped) _onStopped.push_back(std::move(onStopped));
  Play(withChildren);
}

void ParticleSystem::PlaySelf() {
  _touched = true;
  if (!IsActiveAndEnabled()) {
    // It cannot run while inactive: the play ends at once, so its callbacks are not left waiting.
    core::Log::Warning("[Anim]: particle system on \"" + gameObject().Path() + "\" played while inactive");
    // Passing true skips the Disable and Destroy stop actions; the callbacks, OnStopped and the
    // Callback action still run.
    Stopped(true);
    return;
  }
  // Playing a paused system only resumes it: the clock goes on from where it was, and one paused
  // while dying out goes on dying out.
  if (_paused) {
    _paused = false;
    if (_state != State::Stopped) return;
  }
  if (_state == State::Playing) return;
  // A system still showing its last particles starts emitting again within the same play.
  _state = State::Playing;
  // The start delay counts again from here. _onStopped is left alone, so callbacks from before a
  // Stop and after it all run at the one final stop.
  _time = 0.0f;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* ps : Family(withChildren)) ps->StopSelf(behavior);
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
  _touched = true;
  if (_state == State::Stopped) return;
  // Update skips paused systems, so a paused one left that way would never finish dying out.
  _paused = false;
  const float delay = NonNegative(main.startDelay);
  // Before the delay has passed nothing has been emitted, so there are no last particles to wait
  // for.
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear || _time < delay) {
    Stopped(false);
    return;
  }
  if (_state == State::Playing) {
    // With delay 1, duration 5 and lifetime 2, a stop at 3 gives an end of emission at 3 and the
    // play ends at 5. A stop at 6.5 is capped to 6 and ends at 8, just as it would have without
    // the call.
    _emissionEnd = main.loop ? _time : std::min(_time, delay + NonNegative(main.duration));
    _state = State::Stopping;
  }
  // Ends the play within this call when no lifetime is left, for example with a startLifetime of
  // 0, rather than at the next Update.
  if (_time >= _emissionEnd + NonNegative(main.startLifetime)) Stopped(false);
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren))
    if (ps->_state != State::Stopped) ps->_paused = true;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) {
    // While playing, only the last particles after a finished emission can be cleared away.
    const bool tail = ps->_state == State::Playing && !ps->IsEmitting() && ps->_time >= NonNegative(ps->main.startDelay);
    // IsEmitting is also false during the start delay; the time test in tail keeps a play that is
    // still waiting from being ended here.
    if (ps->_state == State::Stopping || tail) ps->Stopped(false);
  }
}

bool ParticleSystem::IsEmitting() const {
  if (_state != State::Playing) return false;
  const float delay = NonNegative(main.startDelay);
  // The end is exclusive: delay 1 and duration 5 emit from 1 up to, but not at, 6. Pausing does
  // not change the answer.
  return _time >= delay && (main.loop || _time < delay + NonNegative(main.duration));
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (_state != State::Stopped) return true;
  if (!withChildren) return false;
  for (const ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>())
    if (ps != this && ps->_state != State::Stopped) return true;
  return false;
}

// Measured on the effect's own clock: delay 1, duration 5 and lifetime 2 give 8, which at a
// simulationSpeed of 2 pass in 4 seconds.
float ParticleSystem::TotalDuration() const {
  if (main.loop) return std::numeric_limits<float>::infinity();
  return NonNegative(main.startDelay) + NonNegative(main.duration) + NonNegative(main.startLifetime);
}

bool ParticleSystem::ApplyCatalogue(const std::string& name) {
  auto catalogue = ParticleCatalogue::Shared();
  const ParticleEffectData* effect = catalogue->Find(name);
  // Recorded even when the lookup fails, so Start does not look up the same name again.
  _applied = name;
  if (!effect) {
    if (catalogue->FirstReport(name))
      core::Log::Error("[Anim]: no particle effect \"" + name + "\" in the catalogue; the component's values are kept");
    return false;
  }
  // Only the values the entry holds are copied; the others keep what the component already had.
  if (effect->duration) main.duration = *effect->duration;
  if (effect->loop) main.loop = *effect->loop;
  if (effect->startDelay) main.startDelay = *effect->startDelay;
  if (effect->startLifetime) main.startLifetime = *effect->startLifetime;
  if (effect->startColor) main.startColor = *effect->startColor;
  if (effect->startSize) main.startSize = *effect->startSize;
  if (effect->simulationSpeed) main.simulationSpeed = *effect->simulationSpeed;
  if (effect->sprite) sprite = *effect->sprite;
  return true;
}

void ParticleSystem::Awake() {
  if (!effectName.empty()) ApplyCatalogue(effectName);
}

void ParticleSystem::Start() {
  _started = true;
  // Fields set right after AddComponent (outside a template) are in place by now.
  if (!effectName.empty() && _applied != effectName) ApplyCatalogue(effectName);
  if (main.playOnAwake && !_touched) PlaySelf();
}

void ParticleSystem::OnEnable() {
  // Cleared on each enable, so a Play or Stop made between the first enable and Start decides
  // instead of playOnAwake.
  _touched = false;
  // On the first enable _started is still false and the automatic play is left to Start; later
  // enables play from here.
  if (_started && main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  if (_state == State::Stopped) return;
  if (IsDestroying()) {
    // Gone with its object: nothing is told, as for a skeleton's entries.
    _state = State::Stopped;
    _paused = false;
    _onStopped.clear();
    return;
  }
  Stopped(true);
}

void ParticleSystem::Update() {
  if (_state == State::Stopped || _paused) return;
  const float dt = main.useUnscaledTime ? core::Time::UnscaledDeltaTime() : core::Time::DeltaTime();
  _time += dt * NonNegative(main.simulationSpeed);
  const float lifetime = NonNegative(main.startLifetime);
  // A looping system in the Playing state matches neither branch and runs until it is stopped or
  // disabled.
  if (_state == State::Playing && !main.loop) {
    if (_time >= NonNegative(main.startDelay) + NonNegative(main.duration) + lifetime) Stopped(false);
  } else if (_state == State::Stopping && _time >= _emissionEnd + lifetime) {
    Stopped(false);
  }
}

void ParticleSystem::Stopped(bool fromDisable) {
  _state = State::Stopped;
  _paused = false;
  _time = 0.0f;
  // The list is taken out and the state reset before any callback runs, so a callback may call
  // Play again: it starts a new play, and what it registers waits for that play's stop.
  auto callbacks = std::move(_onStopped);
  _onStopped.clear();
  for (auto& callback : callbacks) Guarded("a particle stop callback", callback);
  OnStopped.Invoke(*this);
  switch (main.stopAction) {
    case ParticleSystemStopAction::None:
      break;
    case ParticleSystemStopAction::Disable:
      // A system that stops because its object goes inactive needs no more.
      if (!fromDisable) gameObject().SetActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      if (!fromDisable) engine::Destroy(gameObject());
      break;
    case ParticleSystemStopAction::Callback: {
      // The handlers are collected first because one of them may add or remove components, which
      // would disturb a loop over the live list.
      std::vector<IParticleSystemStoppedHandler*> handlers;
      for (const auto& c : gameObject().Components())
        if (auto* h = dynamic_cast<IParticleSystemStoppedHandler*>(c.get()); h && !c->IsDestroying()) handlers.push_back(h);
      for (auto* h : handlers) Guarded("OnParticleSystemStopped", [h] { h->OnParticleSystemStopped(); });
      break;
    }
  }
}

}  // namespace tilvane::anim
