#include "games/sachunsung/CardLinkSearch.h"

#include <algorithm>
#include <cstdlib>

namespace pv {

namespace {

// Positions start, start + step, ... `count` of them.
struct Leg {
  CardCell start;
  CardCell step;
  int count = 0;
  CardCell at(int i) const { return {start.x + step.x * i, start.z + step.z * i}; }
};

// How many whole numbers a range "from ... to" holds, walked in direction dir; empty when
// from lies beyond to.
int span(int from, int to, int dir) { return std::max(0, (to - from) * dir + 1); }

Leg along_x(CardCell start, int to_x, int dir) { return {start, {dir, 0}, span(start.x, to_x, dir)}; }
Leg along_z(CardCell start, int to_z, int dir) { return {start, {0, dir}, span(start.z, to_z, dir)}; }

// One search, its two path lists kept while it runs.
class Search {
public:
  Search(const CardOccupancy& board, CardCell a, CardCell b) : board_(board), a_(a), b_(b) {}

  std::optional<CardLink> run();

private:
  std::optional<CardLink> straight(Leg between);
  // A bent step: corners along `first`; for each free corner the second leg (when `second_when`
  // holds) and then the third (when `third_when(corner)` holds).
  template <class Second, class ThirdWhen, class Third>
  std::optional<CardLink> bent(const char* label, const char* one_bend, Leg first, bool second_when,
                               Second second, ThirdWhen third_when, Third third);
  CardLink success(const char* label) const { return {l1_, l2_, label, true}; }

  const CardOccupancy& board_;
  CardCell a_, b_;
  std::vector<CardCell> l1_, l2_;
};

std::optional<CardLink> Search::straight(Leg between) {
  l1_.clear();
  l2_.clear();
  bool free = true;
  for (int i = 0; i < between.count; ++i) {
    CardCell c = between.at(i);
    l1_.push_back(c);
    if (board_.occupied(c)) free = false;
  }
  if (!free) return std::nullopt;
  return success("");
}

template <class Second, class ThirdWhen, class Third>
std::optional<CardLink> Search::bent(const char* label, const char* one_bend, Leg first, bool second_when,
                                     Second second, ThirdWhen third_when, Third third) {
  l1_.clear();
  l2_.clear();
  // Without its second leg a step only grows its first leg and cannot succeed.
  if (!second_when) return std::nullopt;
  for (int i = 0; i < first.count; ++i) {
    CardCell corner = first.at(i);
    if (board_.occupied(corner)) return std::nullopt;
    l1_.push_back(corner);
    l2_.clear();
    Leg leg2 = second(corner);
    bool blocked = false;
    for (int j = 0; j < leg2.count && !blocked; ++j) {
      CardCell c = leg2.at(j);
      if (c == b_) return success(one_bend);
      if (board_.occupied(c)) blocked = true;
      else l2_.push_back(c);
    }
    if (blocked || !third_when(corner)) continue;
    Leg leg3 = third(corner);
    for (int j = 0; j < leg3.count && !blocked; ++j) {
      CardCell c = leg3.at(j);
      if (board_.occupied(c)) blocked = true;
      else l2_.push_back(c);
    }
    if (!blocked) return success(label);
  }
  return std::nullopt;
}

std::optional<CardLink> Search::run() {
  const int ax = a_.x, az = a_.z, bx = b_.x, bz = b_.z;
  const int dx = bx > ax ? 1 : -1, dz = bz > az ? 1 : -1;
  if (ax == bx) {
    if (std::abs(az - bz) == 1) return CardLink{{}, {}, "", false};
    if (auto l = straight(along_z({ax, az + dz}, bz - dz, dz))) return l;
  }
  if (az == bz) {
    if (std::abs(ax - bx) == 1) return CardLink{{}, {}, "", false};
    if (auto l = straight(along_x({ax + dx, az}, bx - dx, dx))) return l;
  }
  const int lo = CardLinkSearch::lowest, hi = CardLinkSearch::highest;
  auto down_corner_column = [&](CardCell c) { return along_z({c.x, az + 1}, bz, 1); };
  auto right_corner_row = [&](CardCell c) { return along_x({ax + 1, c.z}, bx, 1); };
  std::optional<CardLink> l;
  // 1: left, down the corner's column, right along B's row.
  if ((l = bent("[", "┌", along_x({ax - 1, az}, lo, -1), bz >= az, down_corner_column,
                [&](CardCell c) { return bx >= c.x; }, [&](CardCell c) { return along_x({c.x + 1, bz}, bx - 1, 1); })))
    return l;
  // 2: right, down the corner's column, left along B's row.
  if ((l = bent("]", "┐", along_x({ax + 1, az}, hi, 1), bz >= az, down_corner_column,
                [&](CardCell c) { return bx <= c.x; }, [&](CardCell c) { return along_x({c.x - 1, bz}, bx + 1, -1); })))
    return l;
  // 3: down, right along the corner's row, up B's column.
  if ((l = bent("U", "└", along_z({ax, az + 1}, hi, 1), bx >= ax, right_corner_row,
                [&](CardCell c) { return c.z >= bz; }, [&](CardCell c) { return along_z({bx, c.z - 1}, bz + 1, -1); })))
    return l;
  // 4: up, right along the corner's row, down B's column.
  if ((l = bent("^", "┌", along_z({ax, az - 1}, lo, -1), bx >= ax, right_corner_row,
                [&](CardCell c) { return bz >= c.z; }, [&](CardCell c) { return along_z({bx, c.z + 1}, bz - 1, 1); })))
    return l;
  // 5: right as far as B's column, down, right along B's row.
  if ((l = bent("ㄱㄴ", "┐", along_x({ax + 1, az}, bx, 1), true, down_corner_column,
                [&](CardCell) { return bz >= az; }, [&](CardCell c) { return along_x({c.x + 1, bz}, bx - 1, 1); })))
    return l;
  // 6: down as far as B's row, right, down B's column.
  if ((l = bent("ㄴㄱ", "└", along_z({ax, az + 1}, bz, 1), true, right_corner_row,
                [&](CardCell) { return bx >= ax; }, [&](CardCell c) { return along_z({bx, c.z + 1}, bz - 1, 1); })))
    return l;
  // 7: left as far as B's column, down, left along B's row.
  if ((l = bent("_|``", "┌", along_x({ax - 1, az}, bx, -1), true, down_corner_column,
                [&](CardCell) { return bz >= az; }, [&](CardCell c) { return along_x({c.x - 1, bz}, bx + 1, -1); })))
    return l;
  // 8: down as far as B's row, left, down B's column.
  if ((l = bent(",-`", "┘", along_z({ax, az + 1}, bz, 1), true, [&](CardCell c) { return along_x({ax - 1, c.z}, bx, -1); },
                [&](CardCell) { return bx <= ax; }, [&](CardCell c) { return along_z({bx, c.z + 1}, bz - 1, 1); })))
    return l;
  return std::nullopt;
}

}  // namespace

std::vector<CardCell> CardLink::path() const {
  std::vector<CardCell> out = first;
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

std::optional<CardLink> CardLinkSearch::f_checklink(const CardOccupancy& board, const CardSpot& a, const CardSpot& b) {
  if (a.type != b.type) return std::nullopt;
  return Search(board, a.at, b.at).run();
}

std::optional<CardLink> CardLinkSearch::match(const CardOccupancy& board, const CardSpot& a, const CardSpot& b) {
  if (auto l = f_checklink(board, a, b)) return l;
  return f_checklink(board, b, a);
}

}  // namespace pv
