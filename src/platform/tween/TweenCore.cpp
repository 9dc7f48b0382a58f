/*
 * Keeps one position in seconds, counted over all loops and without the delay, and turns changes
 * of it into calls on the derived class. Advance adds frame time and calls GotoFull, which starts
 * the tween if needed, has Traverse cut the move at loop boundaries and Segment mirror yoyo loops,
 * then fires callbacks and ends a finished tween. A callback may kill the tween, so _killed is
 * tested again before work goes on. A nested tween ignores Advance and the play controls, because
 * its sequence moves it through GotoFull.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/TweenManager.h"

namespace tilvane::tween {
namespace {

// Frame times are floats summed into doubles; a step this close to a boundary counts as reaching it.
constexpr double kTimeEpsilon = 1e-6;
// A sequence crossing more loops than this in one step skips the oldest ones.
constexpr long long kMaxLoopsPerStep = 1000;

double SafeSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0; }

int ClampToInt(long long value) { return static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max())); }

}  // namespace

TweenCore::TweenCore(float duration) : _duration(SafeSeconds(duration)) {}

TweenCore::~TweenCore() = default;

void TweenCore::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  if (_killed) return;
  _ease = ease;
  _overshoot = std::isfinite(overshootOrAmplitude) ? overshootOrAmplitude : kDefaultOvershoot;
  _period = std::isfinite(period) ? period : 0.0f;
  _customEase = nullptr;
}

void TweenCore::SetEaseCurve(const AnimationCurve& curve) {
  if (_killed) return;
  // The curve's own time span maps onto the tween's duration.
  _customEase = [curve](float t) {
    return curve.Evaluate(curve.StartTime() + (curve.EndTime() - curve.StartTime()) * t);
  };
}

void TweenCore::SetEaseFunction(EaseFunction ease) {
  if (_killed) return;
  _customEase = std::move(ease);
}

void TweenCore::SetDelay(float seconds) {
  // The sequence has already worked out the child's begin and its own duration from this delay, so
  // it must stay fixed once the tween is nested.
  if (_killed || _started || _nested) return;
  _delay = SafeSeconds(seconds);
}

void TweenCore::SetLoops(int loops, LoopType type) {
  if (_killed || _started || _nested) return;
  // 0 becomes one loop, and any negative number becomes the endless -1.
  _loops = loops < 0 ? -1 : std::max(1, loops);
  _loopType = type;
}

void TweenCore::SetUnscaled(bool unscaled) {
  if (!_killed) _unscaled = unscaled;
}
void TweenCore::SetTarget(const void* target) {
  if (_killed) return;
  _target = target;
  TweenManager::Instance().NoteTarget();
}
void TweenCore::SetId(std::string id) {
  if (!_killed) _id = std::move(id);
}
void TweenCore::SetRelative(bool relative) {
  if (!_killed && !_started) _relative = relative;
}

void TweenCore::MakeFrom(bool) {
  if (!_killed) core::Log::Warning("Tween: From() has no meaning for this kind of tween");
}

void TweenCore::SetOnStart(TweenCallback callback) {
  if (!_killed) _onStart = std::move(callback);
}
void TweenCore::SetOnUpdate(TweenCallback callback) {
  if (!_killed) _onUpdate = std::move(callback);
}
void TweenCore::SetOnStepComplete(TweenCallback callback) {
  if (!_killed) _onStepComplete = std::move(callback);
}
void TweenCore::SetOnComplete(TweenCallback callback) {
  if (!_killed) _onComplete = std::move(callback);
}
void TweenCore::SetOnKill(TweenCallback callback) {
  if (!_killed) _onKill = std::move(callback);
}

void TweenCore::Play() {
  if (!_killed && !_nested) _playing = true;
}

void TweenCore::Pause() {
  if (!_killed && !_nested) _playing = false;
}

void TweenCore::Rewind() {
  if (_killed || _nested) return;
  TweenManager::Scope scope;
  _playing = false;
  _delayDone = false;
  _delayElapsed = 0.0;
  RewindSilently();
}

void TweenCore::Restart() {
  if (_killed || _nested) return;
  Rewind();
  _playing = true;
}

void TweenCore::Complete() {
  if (_killed || _nested || _complete) return;
  TweenManager::Scope scope;
  auto self = shared_from_this();
  _delayDone = true;
  if (_loops < 0) {
    // Endless loops end with the loop in progress.
    _loops = _started ? ClampToInt(Split(_fullPosition).loop + 1) : 1;
  }
  GotoFull(FullDuration(), true);
}

void TweenCore::Kill(bool complete) {
  if (_killed) return;
  if (_nested) {
    core::Log::Warning("Tween: a tween inside a sequence is killed with its sequence");
    return;
  }
  TweenManager::Scope scope;
  auto self = shared_from_this();
  if (complete && !_complete) Complete();
  // Complete has usually killed the tween already through GotoFull; KillInternal then returns at
  // once, so OnKill does not run twice.
  KillInternal(true);
}

bool TweenCore::IsPlaying() const {
  if (_killed) return false;
  if (_nested) {
    auto parent = _parent.lock();
    return parent && parent->IsPlaying();
  }
  return _playing;
}

float TweenCore::Duration(bool includeLoops) const {
  return static_cast<float>(includeLoops ? FullDuration() : _duration);
}

float TweenCore::Elapsed(bool includeLoops) const {
  if (includeLoops || ZeroDuration()) return static_cast<float>(_fullPosition);
  return static_cast<float>(Split(_fullPosition).local);
}

int TweenCore::CompletedLoops() const {
  if (ZeroDuration()) return _complete ? 1 : 0;
  return ClampToInt(StepsAt(_fullPosition));
}

double TweenCore::FullDuration() const {
  if (_loops < 0) return ZeroDuration() ? 0.0 : std::numeric_limits<double>::infinity();
  return _duration * _loops;
}

bool TweenCore::ZeroDuration() const { return _duration < kTimeEpsilon; }

double TweenCore::Normalized(double playTime) const {
  if (ZeroDuration()) return 1.0;
  return std::clamp(playTime / _duration, 0.0, 1.0);
}

float TweenCore::EaseAt(float t) const {
  if (_customEase) return _customEase(t);
  return EvaluateEase(_ease, t, _overshoot, _period);
}

void TweenCore::Fire(const TweenCallback& callback) {
  if (!callback) return;
  // Exceptions stop here, as one passing through would leave GotoFull halfway, with the position
  // moved but completion not handled.
  try {
    callback();
  } catch (const std::exception& e) {
    core::Log::Error(std::string("Tween callback failed: ") + e.what());
  } catch (...) {
    core::Log::Error("Tween callback failed");
  }
}

void TweenCore::AttachTo(const std::shared_ptr<TweenCore>& parent) {
  _nested = true;
  _parent = parent;
  _delayDone = true;  // the sequence places the delay on its own timeline
  if (_loops < 0) {
    core::Log::Warning("Tween: endless loops inside a sequence play once");
    _loops = 1;
  }
}

void TweenCore::Advance(double dt) {
  if (_killed || !_playing || _nested) return;
  if (!_delayDone) {
    _delayElapsed += dt;
    if (_delayElapsed + kTimeEpsilon < _delay) return;
    // Time beyond the delay goes into play: with a delay of 0.5, 0.4 already waited and a step of
    // 0.2, the tween plays 0.1.
    dt = std::max(0.0, _delayElapsed - _delay);
    _delayElapsed = _delay;
    _delayDone = true;
  }
  GotoFull(_fullPosition + dt, true);
}

TweenCore::LoopPoint TweenCore::Split(double position) const {
  if (ZeroDuration() || position <= kTimeEpsilon) return {0, 0.0};
  const double d = _duration;
  double loop = std::floor(position / d);
  double local = position - loop * d;
  // Rounding can leave a position just short of a boundary. With d = 2, 3.9999995 is first moved
  // to the start of loop 2 and then, like 4 itself, becomes the end of loop 1 with local exactly
  // 2.
  if (local > d - kTimeEpsilon) {
    loop += 1.0;
    local = 0.0;
  } else if (local < kTimeEpsilon) {
    local = 0.0;
  }
  // A boundary belongs to the loop that ends there: the end value shows before the next loop begins.
  if (local == 0.0 && loop > 0.0) {
    loop -= 1.0;
    local = d;
  }
  return {static_cast<long long>(loop), local};
}

long long TweenCore::StepsAt(double position) const {
  const LoopPoint p = Split(position);
  // Split gives a local of exactly _duration at a boundary, so the loop that has just ended is
  // counted: with a duration of 2, position 3.9 gives 1 and position 4 gives 2.
  return p.loop + (p.local >= _duration ? 1 : 0);
}

void TweenCore::GotoFull(double target, bool callbacks) {
  if (_killed) return;
  const bool finite = _loops > 0;
  const double total = FullDuration();
  // Written as a negated test so that NaN goes to 0 as well as negative targets.
  if (!(target > 0.0)) target = 0.0;
  if (finite && target > total - kTimeEpsilon) target = total;

  if (!_started) {
    _started = true;
    _loopStartPending = true;
    // Runs before OnStart, and once in the tween's life: a rewind leaves _started set, so a replay
    // uses the start state read the first time.
    Startup();
    if (callbacks) Fire(_onStart);
    if (_killed) return;
  }

  if (ZeroDuration()) {
    // Nothing to play through: the first step finishes it.
    if (_complete) return;
    ApplySegment(0.0, 0.0, 0, true, callbacks);
    _loopStartPending = false;
    _fullPosition = 0.0;
    if (_killed) return;
    _complete = true;
    if (callbacks) {
      Fire(_onUpdate);
      if (_killed) return;
      Fire(_onStepComplete);
      if (_killed) return;
      Fire(_onComplete);
    }
    if (!_nested) KillInternal(true);
    return;
  }

  const double previous = _fullPosition;
  // Set before Traverse, so callbacks fired on the way already read the new position.
  _fullPosition = target;
  Traverse(previous, target, callbacks);
  if (_killed) return;
  if (callbacks) {
    Fire(_onUpdate);
    if (_killed) return;
    if (StepsAt(target) != StepsAt(previous)) {
      Fire(_onStepComplete);
      if (_killed) return;
    }
  }
  if (!(finite && target >= total)) {
    // Moving back from the end clears the flag, so a nested tween can complete again in a later
    // loop of its sequence.
    _complete = false;
    return;
  }
  if (_complete) return;
  _complete = true;
  if (callbacks) Fire(_onComplete);
  // A nested tween stays alive after completing, since its sequence may loop and play it again.
  if (!_nested) KillInternal(true);
}

void TweenCore::GotoStart(bool callbacks) {
  if (ZeroDuration()) {
    // A zero-length tween has no position before its end, and GotoFull would not take it back, so
    // a rewind restores the start.
    RewindSilently();
  } else {
    GotoFull(0.0, callbacks);
  }
}

void TweenCore::Traverse(double from, double to, bool callbacks) {
  const LoopPoint a = Split(from);
  const LoopPoint b = Split(to);
  const double d = _duration;
  if (a.loop == b.loop) {
    Segment(a.loop, a.local, b.local, callbacks);
    return;
  }
  if (to >= from) {
    Segment(a.loop, a.local, d, callbacks);
    // With a duration of 1, going from 0.5 to 3.2 plays 0.5 to 1 of loop 0, then loops 1 and 2 in
    // full if the derived class needs them, then 0 to 0.2 of loop 3.
    if (NeedsEveryLoop()) {
      for (long long loop = std::max(a.loop + 1, b.loop - kMaxLoopsPerStep); loop < b.loop && !_killed; ++loop) {
        BeginLoop();
        Segment(loop, 0.0, d, callbacks);
      }
    }
    if (_killed) return;
    BeginLoop();
    Segment(b.loop, 0.0, b.local, callbacks);
  } else {
    Segment(a.loop, a.local, 0.0, callbacks);
    if (NeedsEveryLoop()) {
      for (long long loop = a.loop - 1; loop > b.loop && !_killed; --loop) {
        // Entered backwards, a loop that does not yoyo must first be put into its end state. A
        // yoyo is already there, because neighbouring loops meet at the same point.
        if (_loopType != LoopType::Yoyo) OnLoopEnteredFromEnd();
        Segment(loop, d, 0.0, callbacks);
      }
    }
    if (_killed) return;
    if (_loopType != LoopType::Yoyo) OnLoopEnteredFromEnd();
    Segment(b.loop, d, b.local, callbacks);
  }
}

void TweenCore::BeginLoop() {
  // A yoyo turns where it is: what sits at its start ran when the last loop came back to it.
  if (_loopType == LoopType::Yoyo) return;
  _loopStartPending = true;
  OnLoopRestart();
}

void TweenCore::Segment(long long loop, double from, double to, bool callbacks) {
  if (_killed) return;
  const bool backwards = _loopType == LoopType::Yoyo && loop % 2 != 0;
  const double d = _duration;
  // Odd yoyo loops play mirrored: with d = 2, going from 0.5 to 1.5 becomes 1.5 to 0.5.
  const double playFrom = backwards ? d - from : from;
  const double playTo = backwards ? d - to : to;
  const bool includeStart = _loopStartPending && playTo >= playFrom;
  // Cleared before the call, so that a rewind made by a callback inside ApplySegment can set it
  // again without being overwritten.
  _loopStartPending = false;
  ApplySegment(playFrom, playTo, loop, includeStart, callbacks);
}

void TweenCore::RewindSilently() {
  _fullPosition = 0.0;
  _complete = false;
  _loopStartPending = true;
  if (_started && !_killed) ApplyRewind();
}

void TweenCore::KillInternal(bool callbacks) {
  if (_killed) return;
  // The flag goes up first, so callbacks that reach back into this tween find it dead and cannot
  // begin a second kill. OnKilled comes before the tween's own OnKill, so the children of a
  // sequence report before the sequence does.
  _killed = true;
  _playing = false;
  OnKilled(callbacks);
  if (callbacks) Fire(_onKill);
}

int TweenCore::KillTargetInside(const void*, bool) { return 0; }

void TweenCore::CollectTargets(std::vector<const void*>& targets) const {
  if (_target) targets.push_back(_target);
}

void TweenCore::Release() {
  // Dropping the stored functions also lets go of whatever they captured.
  _customEase = nullptr;
  _onStart = nullptr;
  _onUpdate = nullptr;
  _onStepComplete = nullptr;
  _onComplete = nullptr;
  _onKill = nullptr;
}

}  // namespace tilvane::tween
