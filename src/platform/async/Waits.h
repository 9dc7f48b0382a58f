// Waits for tasks, checked by the main scheduler once per frame.
//
// Each wait starts counting when it is called. A wait that is already satisfied (zero or negative time, zero
// frames, a predicate that already holds) completes at once. Each takes a token: when it is cancelled the wait
// ends cancelled at the next Update at the latest (at once when it was cancelled before the call), and the
// awaiting task sees OperationCanceledException. Main thread only.
#pragma once
#include <functional>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace tilvane::async {

// Seconds of game time (scaled by the time scale).
Task<> Delay(double seconds, CancellationToken token = {});
// Seconds of real time (unscaled), for waits that must not stop when the game is paused or sped up.
Task<> DelayRealtime(double seconds, CancellationToken token = {});
// Ends in the frame that comes `frames` frames after the current one.
Task<> DelayFrames(int frames, CancellationToken token = {});
// Ends in the next frame.
Task<> NextFrame(CancellationToken token = {});
// Ends once the predicate is true; it is checked now, then once per Update. If it throws, the task faults.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
// Ends once the predicate is false.
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token = {});

}  // namespace tilvane::async
