// Ru-Dide-Daze search kernels on the largest stage: the matching test (a search from each card
// of a pair, as every selection runs it) for every pair of cards on the full board, and the
// hint item's search for a pair that connects.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <sstream>

#include "games/board/StageText.h"
#include "games/sachunsung/CardDeal.h"
#include "games/sachunsung/CardHint.h"
#include "games/sachunsung/CardLinkSearch.h"
#include "games/sachunsung/SachunsungStage.h"

namespace {

constexpr int kLargestStage = 35;

// The largest stage dealt with a fixed seed, as the search sees it.
std::vector<pv::CardSpot> full_board() {
  std::ifstream f(std::string(PARVELLO_ASSETS_DIR) + "/prefab/sachunsung/stage/stage" + std::to_string(kLargestStage) +
                  ".txt", std::ios::binary);
  std::stringstream text;
  text << f.rdbuf();
  pv::SachunsungStage stage;
  stage.f_read(pv::StageText::cut(text.str(), '\n'), "bench");
  std::mt19937 rng(7);
  auto draw = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  int pairs = stage.count_card2;
  std::vector<int> kinds = pv::CardDeal::f_readycard(stage.in_cardcount, pairs, draw);
  std::vector<pv::CardSpot> cards;
  size_t next = 0;
  for (int z = 0; z < stage.in_z_num; ++z)
    for (int x = 0; x < stage.columns(); ++x)
      if (stage.card_at(x, z)) cards.push_back({{x, z}, kinds[next++]});
  return cards;
}

// Every pair of cards, each pair given one kind so that the search runs to its end.
void BM_MatchEveryPair(benchmark::State& state) {
  std::vector<pv::CardSpot> cards = full_board();
  pv::CardOccupancy board(cards);
  int64_t calls = 0, linked = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < cards.size(); ++i)
      for (size_t j = i + 1; j < cards.size(); ++j) {
        pv::CardSpot a = cards[i], b = cards[j];
        b.type = a.type;
        bool found = pv::CardLinkSearch::match(board, a, b).has_value();
        linked += found;
        ++calls;
      }
  }
  state.counters["us_per_call"] = benchmark::Counter(static_cast<double>(calls),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["linked"] = static_cast<double>(linked) / static_cast<double>(calls);
  state.SetItemsProcessed(calls);
}
BENCHMARK(BM_MatchEveryPair)->Unit(benchmark::kMillisecond);

// The hint on the full board as dealt, and on one where no pair connects (every card searched).
void BM_HintFullBoard(benchmark::State& state) {
  std::vector<pv::CardSpot> cards = full_board();
  for (auto _ : state) benchmark::DoNotOptimize(pv::CardHint::find(cards));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HintFullBoard)->Unit(benchmark::kMicrosecond);

// The slowest hint: every card offers a partner and none connects ("pair_at" -1), so every
// pair is searched from both ends.
void BM_HintNoPairConnects(benchmark::State& state) {
  std::vector<pv::CardSpot> cards = full_board();
  // Card i pairs with the card half a board further on, walled in by the full rows between.
  const size_t half = cards.size() / 2;
  for (size_t i = 0; i < cards.size(); ++i) cards[i].type = static_cast<int>(i % half);
  auto found = pv::CardHint::find(cards);
  for (auto _ : state) benchmark::DoNotOptimize(pv::CardHint::find(cards));
  state.counters["pair_at"] = found ? found->first : -1;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HintNoPairConnects)->Unit(benchmark::kMicrosecond);

}  // namespace
