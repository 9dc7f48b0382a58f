// Measures elapsed playing time on the engine's clock (never the wall clock).
#pragma once

namespace tilvane::board {

class Stopwatch {
 public:
  void Start();
  void Stop();
  void Reset();
  // Reset, then Start.
  void Restart();
  bool IsRunning() const { return _running; }
  double ElapsedSeconds() const;

 private:
  bool _running = false;
  double _startedAt = 0.0;
  double _accumulated = 0.0;
};

}  // namespace tilvane::board
