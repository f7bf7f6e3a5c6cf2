/*
 * Looks up a missile kind's description in a fixed table and returns it in Korean or English.
 */
#include "games/dediduvuzev/MissileInfo.h"

namespace pv {

namespace {

struct Text {
  const char* english;
  const char* korean;
};

// Kind -1 first, then kinds 0 to 7.
const Text kTexts[] = {
    {"Normal Missile", "일반탄환"},
    {"It is bigger than the normal shots.", "일반 탄환보다 크다."},
    {"When the Missile fly, you press [Fire] Again, Separated from the air into 3 separate sections.",
     "공중에서 [발사]버튼을 한번 더 누르면, 3개로 분리되어 떨어진다."},
    {"When the Missile fly, you press [Fire] Again, Separated from the air into 5 separate sections.",
     "공중에서 [발사]버튼을 한번 더 누르면, 5개로 분리되어 떨어진다."},
    {"There are 20 more power than normal shots.", "일반탄환보다 파워가 20 더 많다."},
    {"There are 40 more power than normal shots.", "일반탄환보다 파워가 40 더 많다."},
    {"There are 60 more power than normal shots.", "일반탄환보다 파워가 60 더 많다."},
    {"When the Missile fly, you press [Fire] Again, the laser drops out of the sky.",
     "공중에서 [발사]버튼을 한번 더 누르면, 하늘에서 레이저가 떨어진다."},
    {"Double Power Shot.", "일반 탄환의 2배 파워."},
};

}  // namespace

std::string MissileInfo::text(int kind, bool korean) {
  // This check has to come before the table read, which has no bounds check of its own.
  if (kind < -1 || kind > 7) return "";
  // The table starts at kind -1, so the index is shifted by one: kind -1 reads row 0 and kind 7
  // reads row 8, the last.
  const Text& t = kTexts[kind + 1];
  return korean ? t.korean : t.english;
}

}  // namespace pv
