/*
 * Adds up finished stretches and, while running, the one since the last Start, so Stop and Start
 * pause and resume.
 */
#include "board/model/core/Stopwatch.h"

#include "platform/core/Time.h"

namespace tilvane::board {

void Stopwatch::Start() {
  // A repeated Start must not move _startedAt, or the time already run is lost.
  if (_running) return;
  _running = true;
  _startedAt = core::Time::RealtimeSinceStartup();
}

void Stopwatch::Stop() {
  if (!_running) return;
  _accumulated += core::Time::RealtimeSinceStartup() - _startedAt;
  _running = false;
}

void Stopwatch::Reset() {
  _running = false;
  _accumulated = 0.0;
}

void Stopwatch::Restart() {
  Reset();
  Start();
}

double Stopwatch::ElapsedSeconds() const {
  return _accumulated + (_running ? core::Time::RealtimeSinceStartup() - _startedAt : 0.0);
}

}  // namespace tilvane::board
