/*
 * Plays one clip at a time by moving a clock in Update and raising the events and loop ends that
 * the clock passes. Play copies the clip's data into _current, so later changes to the player's
 * clips or the catalogue do not touch a running play. Handlers and callbacks may call back into
 * the player; for that reason _current is replaced or cleared before a completion callback runs,
 * and each play has its own id by which Update notices that it was replaced.
 */
#include "platform/anim/ClipPlayer.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"

namespace tilvane::anim {
namespace {

// Bounds one update when a step spans very many loops. The clock still moves the full step: a
// 0.001 second clip stepped by 2 seconds raises about its first 1000 loops and skips the rest.
constexpr int kMaxLoopsPerUpdate = 1000;

void RunGuarded(const std::function<void()>& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[Anim]: a clip callback threw: ") + e.what());
  } catch (...) {
    core::Log::Error("[Anim]: a clip callback threw an unknown exception");
  }
}

}  // namespace

void ClipPlayer::AddClip(std::string name, float duration, bool loop, std::vector<EventData> events) {
  ClipData data;
  data.name = name;
  // NaN, infinite and negative lengths become 0, so the clip ends on its first update unless it
  // loops.
  data.duration = std::isfinite(duration) && duration > 0.0f ? duration : 0.0f;
  data.loop = loop;
  data.events = std::move(events);
  _own[std::move(name)] = std::move(data);
}

void ClipPlayer::RemoveClip(std::string_view name) {
  // Stopping runs the play's callback, which may add or remove clips, so the lookup below comes
  // after it.
  if (IsPlaying(name)) Stop();
  if (auto it = _own.find(name); it != _own.end()) _own.erase(it);
}

const ClipData* ClipPlayer::Lookup(std::string_view name) const {
  if (auto it = _own.find(name); it != _own.end()) return &it->second;
  // The pointer lasts only as long as the catalogue stays shared; callers use it at once and do
  // not keep it.
  return ClipCatalogue::Shared()->Find(name);
}

bool ClipPlayer::HasClip(std::string_view name) const { return Lookup(name) != nullptr; }

float ClipPlayer::GetClipLength(std::string_view name) const {
  const ClipData* data = Lookup(name);
  return data ? data->duration : 0.0f;
}

float ClipPlayer::NormalizedTime() const {
  // An active clip of no length counts as finished. The clock of a looping clip is not wrapped, so
  // the result can pass 1: 1.5 seconds into a 1 second loop gives 1.5.
  if (!_current.active || _current.duration <= 0.0f) return _current.active ? 1.0f : 0.0f;
  return _current.time / _current.duration;
}

bool ClipPlayer::Play(std::function<void()> onComplete) { return Play(clip, std::move(onComplete)); }

bool ClipPlayer::Play(std::string_view name, std::function<void()> onComplete) {
  _touched = true;
  const ClipData* data = Lookup(name);
  if (!data) {
    auto catalogue = ClipCatalogue::Shared();
    // The record of reported names belongs to the catalogue, so a name is logged once for all
    // players that share it.
    if (catalogue->FirstReport(name))
      core::Log::Error("[Anim]: no clip \"" + std::string(name) + "\" for \"" + gameObject().Path() +
                       "\"; it plays with length 0");
  }
  Current previous = std::move(_current);
  _current = Current{};
  _current.active = true;
  _current.id = ++_nextId;
  _current.name = std::string(name);
  if (data) {
    _current.duration = data->duration;
    _current.loop = data->loop;
    _current.events = data->events;
  }
  _current.onComplete = std::move(onComplete);
  _stateName = _current.name;
  // The replaced clip's callback runs after the new clip is in place, so a callback that plays again wins.
  if (previous.active) RunGuarded(previous.onComplete);
  return data != nullptr;
}

void ClipPlayer::Interrupt(bool runCallback) {
  if (!_current.active) return;
  // Taken out before _current is cleared, so the callback finds the player idle and may start a
  // new clip that stays.
  auto callback = std::move(_current.onComplete);
  _current = Current{};
  if (runCallback) RunGuarded(callback);
}

void ClipPlayer::Stop() {
  _touched = true;
  Interrupt(true);
}

void ClipPlayer::Stop(std::string_view name) {
  if (IsPlaying(name)) Stop();
}

void ClipPlayer::SetTrigger(const std::string& name) {
  _triggers.push_back(name);
  if (HasClip(name)) {
    Play(name);
    return;
  }
  // A state without a clip still ends the clip that was playing and runs its callback.
  Interrupt(true);
  _stateName = name;
}

bool ClipPlayer::GetBool(const std::string& name) const {
  auto it = _bools.find(name);
  return it != _bools.end() && it->second;
}

int ClipPlayer::GetInteger(const std::string& name) const {
  auto it = _integers.find(name);
  return it == _integers.end() ? 0 : it->second;
}

float ClipPlayer::GetFloat(const std::string& name) const {
  auto it = _floats.find(name);
  return it == _floats.end() ? 0.0f : it->second;
}

void ClipPlayer::Start() {
  _started = true;
  // _touched is set by Play and Stop, so a call made between enabling and Start is not overridden
  // by the default clip.
  if (playAutomatically && !clip.empty() && !_touched) Play();
}

void ClipPlayer::OnEnable() {
  _touched = false;
  // On the first enable _started is still false and Start does the playing; later enables play
  // from here.
  if (_started && playAutomatically && !clip.empty()) Play();
}

void ClipPlayer::OnDisable() {
  // Gone with its object: the callbacks go with it. Merely disabled: the play ends and its callback runs.
  Interrupt(!IsDestroying());
}

void ClipPlayer::Update() {
  if (!_current.active) return;
  const float dt = unscaledTime ? core::Time::UnscaledDeltaTime() : core::Time::DeltaTime();
  // A negative or non-finite step holds the clock still; clips do not run backwards.
  const float step = std::isfinite(dt * speed) ? std::max(dt * speed, 0.0f) : 0.0f;
  const std::uint64_t id = _current.id;
  // Times are raised when they lie after from and up to now. Starting at -1 lets an event at time
  // 0 through on the first update.
  const float from = _current.first ? -1.0f : _current.time;
  _current.time += step;
  _current.first = false;
  const float now = _current.time;
  const float duration = _current.duration;
  const std::string name = _current.name;
  const std::vector<EventData> events = _current.events;  // a handler may replace the clip
  auto stillPlaying = [&] { return _current.active && _current.id == id; };

  // Walks each loop the step touches. With a 0.5 second clip going from 0.4 to 1.1, loops 0, 1 and
  // 2 are visited: an event at 0.3 is raised once, at 0.8, and loop ends at 0.5 and 1.0. The
  // callback given to Play is not run here; a looping clip keeps it until it is stopped, replaced
  // or disabled.
  if (_current.loop && duration > 0.0f) {
    int loop = from < 0.0f ? 0 : static_cast<int>(std::floor(from / duration));
    for (int i = 0; i < kMaxLoopsPerUpdate && stillPlaying(); ++i, ++loop) {
      const float base = static_cast<float>(loop) * duration;
      if (base > now) break;
      for (const auto& e : events)
        if (base + e.time > from && base + e.time <= now && stillPlaying()) OnClipEvent.Invoke(*this, e);
      const float end = base + duration;
      if (end > from && end <= now && stillPlaying()) OnClipComplete.Invoke(*this, name);
      if (end > now) break;
    }
    return;
  }
  const float last = std::min(now, duration);
  for (const auto& e : events)
    if (e.time > from && e.time <= last && stillPlaying()) OnClipEvent.Invoke(*this, e);
  // If a handler stopped or replaced the play, its callback has already been run there and must
  // not run again.
  if (!stillPlaying() || now < duration) return;
  if (_current.loop) return;  // a looping clip of no length plays on until it is stopped
  auto callback = std::move(_current.onComplete);
  // Cleared before the handlers run, so they see no clip playing and a clip they start is not
  // wiped afterwards.
  _current = Current{};
  OnClipComplete.Invoke(*this, name);
  RunGuarded(callback);
}

}  // namespace tilvane::anim
