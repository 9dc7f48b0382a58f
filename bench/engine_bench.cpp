// One engine frame with 1,000 objects, each with a component that updates, and with 10,000 that do nothing; and
// a frame destroying half of its objects.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/Harness.h"

namespace {

using namespace tilvane;

class Spinner final : public engine::Component {
 protected:
  void Update() override {
    auto p = transform().LocalPosition();
    p.x += 0.001f;
    transform().SetLocalPosition(p);
  }
};

void BM_FrameWithThousandUpdatingObjects(benchmark::State& state) {
  testing::Harness harness;
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("Spinner").AddComponent<Spinner>();
  harness.RunFrames(2);
  for (auto _ : state) harness.Engine().Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithThousandUpdatingObjects)->Unit(benchmark::kMicrosecond);

// A component that only holds state, as most of a scene's components do: it overrides no step.
class Idle final : public engine::Component {
 public:
  int value = 0;
};

// One frame of 10,000 objects whose components do nothing each frame: a frame should cost next to nothing.
void BM_FrameWithTenThousandIdleObjects(benchmark::State& state) {
  testing::Harness harness;
  for (int i = 0; i < 10000; ++i) engine::GameObject::Create("Idle").AddComponent<Idle>();
  harness.RunFrames(2);
  for (auto _ : state) harness.Engine().Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithTenThousandIdleObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A frame that destroys half of 2N objects: linear in the number destroyed (the time per object stays flat
// as N grows), since the engine's lists are compacted once per frame. The objects are roots of the scene, or
// children of one object, as a board's pieces are of the board.
void DestroyHalf(benchmark::State& state, bool underOneParent) {
  testing::Harness harness;
  const int destroyed = static_cast<int>(state.range(0));
  engine::Transform* parent = underOneParent ? &engine::GameObject::Create("Parent").transform() : nullptr;
  std::vector<engine::GameObject*> objects;
  for (auto _ : state) {
    state.PauseTiming();
    objects.clear();
    for (int i = 0; i < 2 * destroyed; ++i) objects.push_back(&engine::GameObject::Create("Spinner", parent));
    for (engine::GameObject* object : objects) object->AddComponent<Spinner>();
    harness.RunFrames(1);
    for (int i = 0; i < 2 * destroyed; i += 2) engine::Destroy(*objects[static_cast<std::size_t>(i)]);
    state.ResumeTiming();
    harness.Engine().Frame(1.0f / 60.0f);
    state.PauseTiming();
    for (int i = 1; i < 2 * destroyed; i += 2) engine::Destroy(*objects[static_cast<std::size_t>(i)]);
    harness.RunFrames(1);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * destroyed);
  // The time of the frame per object it destroys: flat from 500 to 8,000.
  state.counters["per object"] = benchmark::Counter(static_cast<double>(state.iterations() * destroyed),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameDestroyingHalfTheObjects(benchmark::State& state) { DestroyHalf(state, false); }
BENCHMARK(BM_FrameDestroyingHalfTheObjects)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_FrameDestroyingHalfTheChildrenOfOneObject(benchmark::State& state) { DestroyHalf(state, true); }
BENCHMARK(BM_FrameDestroyingHalfTheChildrenOfOneObject)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
