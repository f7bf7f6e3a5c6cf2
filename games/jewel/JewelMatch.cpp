/*
 * Finds runs by writing the grid as strings and searching them for a repeated digit. f_checkcard
 * does this for the rows and then the columns, gathers the cells of both passes in one list and
 * turns them back into jewels. Nothing is kept between calls, and the grid is only read.
 */
#include "games/jewel/JewelMatch.h"

#include <algorithm>

#include "games/jewel/JewelGrid.h"
#include "games/jewel/JewelPiece.h"

namespace pv {

namespace {

char kind_digit(const JewelPiece* o) {
  if (!o) return JewelMatch::empty_cell;
  // Stage texts keep the kinds to one digit; anything else never matches.
  return o->type >= 0 && o->type <= 9 ? static_cast<char>('0' + o->type) : '#';
}

}  // namespace

std::vector<std::string> JewelMatch::f_lines(const JewelGrid& grid, bool bo_x) {
  int lines = bo_x ? grid.height() : grid.width();
  int length = bo_x ? grid.width() : grid.height();
  std::vector<std::string> out(lines, std::string(length, empty_cell));
  // j runs along the line: it is x when the lines are rows and z when they are columns.
  for (int i = 0; i < lines; ++i)
    for (int j = 0; j < length; ++j) out[i][j] = kind_digit(bo_x ? grid.at(j, i) : grid.at(i, j));
  return out;
}

std::vector<JewelCell> JewelMatch::f_checkcard2(std::vector<JewelCell> re, const std::vector<std::string>& ls,
                                                int tmax, int xzmax, bool bo_x) {
  int lines = std::min<int>(xzmax, static_cast<int>(ls.size()));
  // Stops at kind 9, since a pattern repeats a single digit.
  for (int t = 0; t < tmax && t <= 9; ++t)
    for (int length = shortest_run; length <= longest_run; ++length) {
      std::string pattern(length, static_cast<char>('0' + t));
      for (int i = 0; i < lines; ++i) {
        // Longer runs are completed by the longer patterns: in "2111130" length 3 adds places 1 to
        // 3 and length 4 adds place 4. Only the first match per length counts, so in "1110111" the
        // second group is not found by this call.
        size_t at = ls[i].find(pattern);
        if (at == std::string::npos) continue;
        for (int k = 0; k < length; ++k) {
          int along = static_cast<int>(at) + k;
          JewelCell c = bo_x ? JewelCell{along, i} : JewelCell{i, along};
          // A cell where a row run crosses a column run is listed once, and so removed and counted
          // once.
          if (std::find(re.begin(), re.end(), c) == re.end()) re.push_back(c);
        }
      }
    }
  return re;
}

std::vector<JewelPiece*> JewelMatch::f_checkcard(const JewelGrid& ls, int tmax) {
  std::vector<JewelCell> cells = f_checkcard2({}, f_lines(ls, true), tmax, ls.height(), true);
  cells = f_checkcard2(std::move(cells), f_lines(ls, false), tmax, ls.width(), false);
  std::vector<JewelPiece*> out;
  for (const JewelCell& c : cells)
    if (JewelPiece* o = ls.at(c.x, c.z)) out.push_back(o);
  return out;
}

JewelCell JewelMatch::f_next(JewelCell c, int dir) {
  switch (dir) {
    case 1: return {c.x + 1, c.z};
    case -1: return {c.x - 1, c.z};
    case 2: return {c.x, c.z - 1};
    case -2: return {c.x, c.z + 1};
    default: return c;
  }
}

JewelPiece* JewelMatch::f_findcard(const std::vector<JewelPiece*>& ls, const JewelPiece& o, int dir) {
  // For other directions f_next gives o's own cell back, and the search would find o itself.
  if (dir != 1 && dir != -1 && dir != 2 && dir != -2) return nullptr;
  JewelCell want = f_next({o.x, o.z}, dir);
  for (JewelPiece* c : ls)
    if (c && c->x == want.x && c->z == want.z) return c;
  return nullptr;
}

}  // namespace pv
