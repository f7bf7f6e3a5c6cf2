// Cost of one frame of a screen with 5,000 objects carrying a trivial behaviour, of find(),
// of a screen that spawns and removes 100 bullets a frame for 10,000 frames, and of recording
// a three-minute match of four fingers moving every frame.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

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

// A gun that fires 100 bullets a frame and removes last frame's 100, keeping them in a
// registered list as a game would; with `bodies` each bullet is a trigger sphere in physics.
class b_gun : public pv::Behaviour {
public:
  explicit b_gun(bool bodies) : bodies(bodies) { field("g_bullets", g_bullets); }
  void update() override {
    for (pv::SceneObject* b : g_bullets) engine().destroy(b);
    g_bullets.clear();
    for (int i = 0; i < 100; ++i) {
      pv::SceneObject* b = engine().create("bullet" + std::to_string(i));
      b->shape.emplace().kind = pv::ShapeKind::sphere;
      b->position = {static_cast<float>(i) * 2, 0, 0};
      if (bodies) {
        b->collider = pv::Collider{};
        b->collider->trigger = true;
        b->body = pv::RigidBody{};
      }
      b->add_behaviour(std::make_unique<b_tick>());
      g_bullets.push_back(b);
    }
  }
  std::vector<pv::SceneObject*> g_bullets;
  bool bodies;
};

size_t heap_bytes() { return mallinfo2().uordblks; }

long rss_kb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(256, '\n');
  }
  return 0;
}

// Argument bodies: 0 plain objects, 1 trigger spheres with rigid bodies.
// heap_start_kb: heap in use after the first 100 frames; heap_peak_kb: the most seen at any
// later hundredth frame; heap_end_kb: after the last frame. Flat memory keeps the three close.
void BM_Spawn100Remove100For10000Frames(benchmark::State& state) {
  for (auto _ : state) {
    pv::test::TestApp t;
    pv::Engine& e = t.engine();
    e.create("gun")->add_behaviour(std::make_unique<b_gun>(state.range(0) != 0));
    for (int f = 0; f < 100; ++f) e.frame();
    size_t start = heap_bytes(), peak = start;
    long rss_start = rss_kb(), rss_peak = rss_start;
    auto began = std::chrono::steady_clock::now();
    for (int f = 100; f < 10'000; ++f) {
      e.frame();
      if (f % 100 == 0) {
        peak = std::max(peak, heap_bytes());
        rss_peak = std::max(rss_peak, rss_kb());
      }
    }
    std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - began;
    state.counters["us_per_frame"] = spent.count() / 9'900;
    state.counters["heap_start_kb"] = static_cast<double>(start) / 1024;
    state.counters["heap_peak_kb"] = static_cast<double>(peak) / 1024;
    state.counters["heap_end_kb"] = static_cast<double>(heap_bytes()) / 1024;
    state.counters["rss_start_kb"] = static_cast<double>(rss_start);
    state.counters["rss_peak_kb"] = static_cast<double>(rss_peak);
  }
}
BENCHMARK(BM_Spawn100Remove100For10000Frames)->ArgName("bodies")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Three minutes at 60 frames a second on a real clock, four fingers moving every frame, the
// screen a match. tape_kb: what the recording holds; heap_growth_kb: what the heap grew by
// meanwhile (the tape's room, doubling as it grows: nothing else per frame).
void BM_RecordFourFingersForThreeMinutes(benchmark::State& state) {
  for (auto _ : state) {
    pv::test::TestApp t;
    pv::Engine& e = t.engine();
    double now = 0;
    e.set_clock([&] { return now; });
    e.recorder().mark_match("bench", nlohmann::json::object());
    for (int id = 0; id < 4; ++id) e.input().queue_touch(id, pv::TouchPhase::began, 100.0f * id, 200);
    e.frame();
    // The tape's room is a large block, which the allocator maps on its own.
    auto heap = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    double start = heap();
    auto began = std::chrono::steady_clock::now();
    for (int f = 1; f < 3 * 60 * 60; ++f) {
      for (int id = 0; id < 4; ++id) e.input().queue_touch(id, pv::TouchPhase::moved, 100.0f * id + f % 97, 200.0f + f % 389);
      now += 1.0 / 60;
      e.frame();
    }
    std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - began;
    state.counters["us_per_frame"] = spent.count() / (3 * 60 * 60 - 1);
    state.counters["tape_kb"] = static_cast<double>(e.recorder().current().tape.bytes()) / 1024;
    state.counters["heap_growth_kb"] = (heap() - start) / 1024;
  }
}
BENCHMARK(BM_RecordFourFingersForThreeMinutes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
