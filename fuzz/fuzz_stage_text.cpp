// A stage text of each game that reads one, as a damaged or hostile asset could hold it.
#include "FuzzApp.h"
#include "games/board/StageText.h"
#include "games/duck/DuckStage.h"
#include "games/jewel/JewelStage.h"
#include "games/sachunsung/SachunsungStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pv::fuzz::quiet();
  // Cutting gives at least one line even for empty input, so both readers below get something to
  // judge.
  const std::vector<std::string> lines = pv::StageText::cut(pv::fuzz::bytes(data, size), '\n');
  pv::JewelStage jewel;
  // Cells are asked for only after a successful read, over the sizes the stage itself reports.
  if (jewel.f_read(lines, "fuzz"))
    for (int z = 0; z < jewel.rows(); ++z)
      for (int x = 0; x < jewel.columns(); ++x) jewel.block(x, z);
  pv::SachunsungStage cards;
  if (cards.f_read(lines, "fuzz"))
    for (int z = 0; z < cards.rows(); ++z)
      for (int x = 0; x < cards.columns(); ++x) cards.card_at(x, z);
  const std::vector<std::string> duck = pv::DuckStage::lines(pv::fuzz::bytes(data, size));
  const int height = pv::DuckStage::height(duck);
  int seed = 0;
  // A counter instead of a random source makes an input repeat exactly: successive draws from 0 to
  // 2 give 0, 1, 2, 0. The b <= a case keeps the divisor at 2 or more.
  auto draw = [&seed](int a, int b) { return b <= a ? a : a + (seed++ % (b - a + 1)); };
  for (const std::string& line : duck) pv::DuckStage::column(line, height, draw);
  return 0;
}
