// One engine frame with 1,000 objects, each with a component that updates.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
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

}  // namespace
