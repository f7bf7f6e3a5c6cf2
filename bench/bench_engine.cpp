// Cost of one frame of a screen with 5,000 objects carrying a trivial behaviour, and of find().
#include <benchmark/benchmark.h>

#include "platform/engine/Registry.h"
#include "support/TestApp.h"

namespace {

class b_tick : public pv::Behaviour {
public:
  void update() override { ++n; }
  int n = 0;
};

void fill(pv::Engine& e, int count) {
  pv::SceneObject* group = nullptr;
  for (int i = 0; i < count; ++i) {
    if (i % 50 == 0) group = e.create("group" + std::to_string(i / 50));
    pv::SceneObject* o = e.create("obj" + std::to_string(i), group);
    o->add_behaviour(std::make_unique<b_tick>());
  }
}

void BM_Frame5000(benchmark::State& state) {
  pv::test::TestApp t;
  fill(t.engine(), 5000);
  t.engine().frame();
  for (auto _ : state) t.engine().frame();
}
BENCHMARK(BM_Frame5000)->Unit(benchmark::kMicrosecond);

void BM_FindLast5000(benchmark::State& state) {
  pv::test::TestApp t;
  fill(t.engine(), 5000);
  for (auto _ : state) benchmark::DoNotOptimize(t.engine().screen().find("obj4999"));
}
BENCHMARK(BM_FindLast5000)->Unit(benchmark::kMicrosecond);

void BM_FindPath5000(benchmark::State& state) {
  pv::test::TestApp t;
  fill(t.engine(), 5000);
  for (auto _ : state) benchmark::DoNotOptimize(t.engine().screen().find("group99/obj4999"));
}
BENCHMARK(BM_FindPath5000)->Unit(benchmark::kMicrosecond);

}  // namespace
