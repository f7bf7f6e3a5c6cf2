#pragma once
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "games/jewel/JewelBoard.h"
#include "games/jewel/JewelMatch.h"
#include "games/jewel/JewelPiece.h"

namespace pv::test {

// A jewel that only remembers where it is.
class PlainJewel : public JewelPiece {
public:
  Vec3 at;
  std::string name;
  bool shown_small = false;
  Vec3 position() const override { return at; }
  void set_position(const Vec3& v) override { at = v; }
  void set_name(const std::string& n) override { name = n; }
  void f_texture() override {}
};

// A jewel board with no engine: a controller reduced to the cascade and the match test, and
// frames that step the controller first and then every jewel that existed when the frame began,
// as the engine does.
class PlainBoard : public JewelBoard::Host {
public:
  // rows: one text per row, one kind digit per cell ("0" in `blocks` marks a block).
  explicit PlainBoard(const std::vector<std::string>& rows, int kinds = 5, bool turned = false, int p = 0)
      : rng(7) {
    std::vector<std::string> lines = {"5\r", std::to_string(kinds) + "\r", "0\r", "0\r"};
    for (size_t i = 0; i < rows.size(); ++i) lines.push_back(std::string(rows[i].size(), '1') + (i + 1 < rows.size() ? "\r" : ""));
    stage.f_read(lines, "test");
    board = std::make_unique<JewelBoard>(*this, stage, p, turned);
    std::vector<int> cards;
    for (const auto& r : rows)
      for (char c : r) cards.push_back(c - '0');
    board->f_createcard(cards);
  }

  JewelPiece* f_make_jewel(const std::string& name, const Vec3& at, bool start) override {
    auto j = std::make_unique<PlainJewel>();
    j->name = name;
    j->at = at;
    j->shown_small = start;
    jewels.push_back(std::move(j));
    return jewels.back().get();
  }
  void f_make_anchor(int, int, const Vec3&) override { ++anchors; }
  void f_createblock(int xx, int zz, const Vec3&, int) override { blocks.push_back({xx, zz}); }
  void f_remove_jewel(JewelPiece& o, const std::string& pname, float) override {
    removed.push_back(&o);
    particles.push_back(pname);
  }
  void f_heart_letter(int k) override { letters.push_back(k); }
  bool f_checkcard() override {
    int n = board->f_removeruns(JewelMatch::f_checkcard(board->g_cardsxy, stage.kind_jewel), phase);
    if (n > 0) scored.push_back(n);
    return n > 0;
  }
  int f_random(int a, int b) override {
    if (!script.empty()) {
      int v = script.front();
      script.pop_front();
      return v;
    }
    return std::uniform_int_distribution<int>(a, b)(rng);
  }

  void frame() {
    std::vector<JewelPiece*> present;
    for (const auto& j : jewels) present.push_back(j.get());
    board->f_cascade(phase, [this] { return f_checkcard(); });
    for (JewelPiece* j : present) j->f_step();
  }
  // Frames until the board is back in play with no jewel moving; -1 if it never settles.
  int settle(int limit = 2000) {
    for (int n = 1; n <= limit; ++n) {
      frame();
      if (phase == "play" && !moving()) return n;
    }
    return -1;
  }
  bool moving() const {
    for (const JewelPiece* o : board->g_cards)
      if (o->sliding() || o->falling()) return true;
    return false;
  }
  // The board as row texts, one kind digit per cell, "X" for an empty one.
  std::vector<std::string> rows() const { return JewelMatch::f_lines(board->g_cardsxy, true); }
  JewelPiece* at(int x, int z) const { return board->g_cardsxy.at(x, z); }
  std::string name_at(int x, int z) const { return static_cast<PlainJewel*>(at(x, z))->name; }
  // A new jewel's draws: its kind, then a roll that gives it no heart letter.
  void next_kinds(std::initializer_list<int> kinds) {
    for (int k : kinds) {
      script.push_back(k);
      script.push_back(1);
    }
  }

  JewelStage stage;
  std::unique_ptr<JewelBoard> board;
  std::vector<std::unique_ptr<PlainJewel>> jewels;
  std::deque<int> script;
  std::mt19937 rng;
  std::string phase = "play";
  std::vector<int> scored, letters;
  std::vector<JewelPiece*> removed;
  std::vector<std::string> particles;
  std::vector<JewelCell> blocks;
  int anchors = 0;
};

}  // namespace pv::test
