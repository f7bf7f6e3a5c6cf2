// Texts the ranking and the notices read from the database, and the nickname a player types:
// an entry read back from its own text keeps every field, a cleaned nickname can be stored,
// and a notice reward is never negative or beyond 16 bits.
#include "FuzzApp.h"
#include "online_screens/NoticeReward.h"
#include "online_screens/RankEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pv::fuzz::quiet();
  std::string text = pv::fuzz::bytes(data, size);

  pv::RankEntry e, again;
  if (pv::RankEntry::parse(text, e)) {
    if (!pv::RankEntry::parse(e.text(e.period), again)) __builtin_trap();
    if (again.score != e.score || again.result != e.result || again.nick != e.nick || again.day != e.day ||
        again.period != e.period || again.device != e.device)
      __builtin_trap();
  }

  std::string nick = pv::RankEntry::clean_nickname(text);
  for (unsigned char c : nick)
    if (c == ';' || c < 0x20 || c == 0x7F) __builtin_trap();
  if (nick.size() > 4 * pv::RankEntry::max_nickname) __builtin_trap();

  pv::NoticeReward r = pv::NoticeReward::of(text);
  if (r.hearts < 0 || r.hearts > 32767 || r.coins < 0 || r.coins > 32767) __builtin_trap();
  pv::NoticeReward::paragraphs(text);
  if (pv::NoticeReward::file_date(text).find(',') != std::string::npos) __builtin_trap();
  return 0;
}
