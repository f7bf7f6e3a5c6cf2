// Cost of the embedded database: every write saves the whole tree atomically, so a write's
// cost grows with the tree; reads render the stored node.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/engine/Log.h"
#include "platform/online/EmbeddedDatabase.h"

namespace {

// A tree the size of a busy device: six games' rankings with `entries` entries each.
class RankedFolder {
public:
  // Fills the folder through a database of its own, destroyed when the constructor ends, so a
  // benchmark's database is the only one open on it while timing runs.
  explicit RankedFolder(int entries) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pv-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data()) ? pattern : ".";
    pv::Log::get().set_echo(false);
    pv::EmbeddedDatabase db(dir_, true);
    for (const char* game : {"zezaduduvo", "dediduvuzev", "ninja", "sachunsung", "jewel", "duck"}) {
      nlohmann::json rank = nlohmann::json::array();
      for (int i = 0; i < entries; ++i) {
        // The leading number falls as the index rises: entry 0 starts "1000;0;player0", and entry
        // 999 starts "1;999;player999".
        rank.push_back(std::to_string(1000 - i) + ";" + std::to_string(i) + ";player" +
                       std::to_string(i) + ";20200305;20200301;0123456789abcdef0123456789abcdef");
      }
      // One write per game: as each write saves the whole tree, setup costs six saves however many
      // entries there are.
      db.write_now(std::string("quorvel_rank/") + game + "/z_rank", {{"rank", rank}});
    }
  }
  ~RankedFolder() {
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the program.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::string& dir() const { return dir_; }

private:
  std::string dir_;
};

void BM_EmbeddedWriteOneField(benchmark::State& state) {
  RankedFolder folder(static_cast<int>(state.range(0)));
  // Declared after the folder, so it is destroyed first and the files are removed only once it is
  // gone.
  pv::EmbeddedDatabase db(folder.dir(), true);
  int n = 0;
  // The counter makes each value differ from the last, while the tree grows by no more than a few
  // digits.
  for (auto _ : state) benchmark::DoNotOptimize(db.write_now("quorvel_rank/jewel/max", std::to_string(n++)));
}
// Entries per game: 216 in the whole tree for 36, 6000 for 1000.
BENCHMARK(BM_EmbeddedWriteOneField)->Arg(36)->Arg(1000);

void BM_EmbeddedReadRankingEntry(benchmark::State& state) {
  RankedFolder folder(static_cast<int>(state.range(0)));
  pv::EmbeddedDatabase db(folder.dir(), true);
  nlohmann::json out;
  // Index 20 exists at both sizes, since the smaller ranking ends at 35.
  for (auto _ : state) benchmark::DoNotOptimize(db.read_now("quorvel_rank/jewel/z_rank/rank/20", out));
}
BENCHMARK(BM_EmbeddedReadRankingEntry)->Arg(36)->Arg(1000);

void BM_EmbeddedReadWholeRanking(benchmark::State& state) {
  RankedFolder folder(static_cast<int>(state.range(0)));
  pv::EmbeddedDatabase db(folder.dir(), true);
  nlohmann::json out;
  // Here the node read holds every entry of one game, so the argument sets how much is rendered.
  for (auto _ : state) benchmark::DoNotOptimize(db.read_now("quorvel_rank/jewel/z_rank", out));
}
BENCHMARK(BM_EmbeddedReadWholeRanking)->Arg(36)->Arg(1000);

}  // namespace
