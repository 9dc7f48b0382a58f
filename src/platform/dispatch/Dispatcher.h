// Brings work from other threads onto the main thread as a scene object: an action queued from any thread
// runs on the next frame's Update of the dispatcher, in the order queued. Actions queued while a frame's list
// runs wait for the following frame. One that throws is logged and the others still run. The queue is the
// async layer's MainThreadQueue; the lock covers only the append and the exchange of the lists, never the
// actions themselves.
#pragma once
#include <functional>
#include <utility>

#include "platform/async/MainThreadQueue.h"
#include "platform/engine/Component.h"

namespace tilvane::dispatch {

class Dispatcher final : public engine::Component {
 public:
  // Safe from any thread. An empty action is ignored.
  void RunOnMainThread(std::function<void()> action) { _queue.Post(std::move(action)); }

  // Runs the actions queued before this frame.
  void Update() override { _queue.Drain(); }

 private:
  async::MainThreadQueue _queue;
};

}  // namespace tilvane::dispatch
