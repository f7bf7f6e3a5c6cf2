// Zeriv Ivavavur: a cascade on the largest board until it settles (frames and time), and match
// detection over that board.
#include <benchmark/benchmark.h>

#include "games/jewel/JewelMatch.h"
#include "games/jewel/c_game_jewel.h"
#include "games/jewel/c_game_jewel_card.h"
#include "games/jewel_plain_board.h"
#include "platform/engine/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestApp.h"

namespace {

constexpr int kLargestStage = 17;  // stage 18: eleven columns by twelve rows

// Back in play with every cell held and no jewel moving.
bool settled(pv::c_game_jewel& g) {
  const pv::JewelBoard& b = *g.board();
  if (g.phase != "play" || static_cast<int>(b.g_cards.size()) != b.width() * b.height()) return false;
  for (const pv::JewelPiece* o : b.g_cards)
    if (o->sliding() || o->falling()) return false;
  return true;
}

// Every jewel of one kind: the match test takes the first seven of every row and column, and
// the refills cascade on until no run is left.
void BM_CascadeLargestBoard(benchmark::State& state) {
  pv::test::TestApp t;
  pv::PreferenceStore& prefs = *t.engine().services().prefs;
  prefs.set_int("gametype", 0);
  prefs.set_int("jewel_single_stage", kLargestStage);
  t.engine().seed(1);
  t.engine().open_screen_now("jewel_game");
  pv::c_game_jewel& g = *t.find("g_0")->get<pv::c_game_jewel>();
  g.fl_score_value = 0;  // never won, so the board keeps playing
  t.frames(11);
  t.cmd({{"cmd", "touch"}, {"id", 0}, {"phase", "began"}, {"x", 700}, {"y", 120}});
  t.frames(1);
  t.cmd({{"cmd", "touch"}, {"id", 0}, {"phase", "ended"}, {"x", 700}, {"y", 120}});
  while (!settled(g)) t.frames(1);
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    g.in_stoptime = 1 << 30;
    for (pv::JewelPiece* o : g.board()->g_cards) {
      o->type = 0;
      o->f_texture();
    }
    state.ResumeTiming();
    g.f_checkcard();
    while (!settled(g)) {
      t.engine().frame();
      ++frames;
    }
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CascadeLargestBoard)->Unit(benchmark::kMicrosecond);

void BM_MatchDetectionLargestBoard(benchmark::State& state) {
  std::vector<std::string> rows;
  for (int z = 0; z < 12; ++z) {
    std::string r;
    for (int x = 0; x < 11; ++x) r += static_cast<char>('0' + (x + 2 * z) % 6);
    rows.push_back(r);
  }
  pv::test::PlainBoard b(rows, 6);
  for (auto _ : state) benchmark::DoNotOptimize(pv::JewelMatch::f_checkcard(b.board->g_cardsxy, 6));
}
BENCHMARK(BM_MatchDetectionLargestBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
