/*
 * Runs one player's side of the jewel game: input, the opening show, match tests, score, items and
 * the scene objects of the board. setup_board reads the stage and builds a JewelBoard, which calls
 * back here to make and remove jewels, anchors and blocks. update then takes phase from ready
 * through showcard to play, with drop after an item has erased jewels. A controller with user1 set
 * borrows the other controller's board, gauge and blocks, and leaves the match test to it.
 */
#include "games/jewel/c_game_jewel.h"

#include <algorithm>
#include <cstdlib>

#include "games/board/c_game_sachunsung_disrupter.h"
#include "games/jewel/JewelMatch.h"
#include "games/jewel/JewelSwipe.h"
#include "games/jewel/c_cam_jewel.h"
#include "games/jewel/c_game_jewel_card.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "kit/language/Label.h"
#include "kit/handoff/PlayMode.h"
#include "games/jewel/GameName.h"

namespace pv {

namespace {

constexpr float kGrow = 0.7f;  // size gained per frame while the board is shown
// The area is 5 by 5 cells, at most 25 jewels; a touch in a corner reaches only 3 by 3.
constexpr int kAreaReach = 2;  // item 2: cells within two of the touched one

// A ray can hit a child of the object that carries the behaviour, so the search starts at the
// object itself and climbs. A null object gives null.
template <class T>
T* up_the_tree(SceneObject* o) {
  for (; o; o = o->parent())
    if (T* t = o->get<T>()) return t;
  return nullptr;
}

// A widget takes precedence over a material, and colour_of reads in the same order, so copying a
// colour from one object to another stays consistent.
void paint(SceneObject* o, const Color& c) {
  if (!o) return;
  if (o->widget)
    o->widget->color = c;
  else if (o->material)
    o->material->color = c;
}

Color colour_of(const SceneObject* o) {
  if (o && o->widget) return o->widget->color;
  if (o && o->material) return o->material->color;
  return {};
}

}  // namespace

c_game_jewel::c_game_jewel() : c_game_board(games::jewel) {
  fl_combo_speed = 0.01f;
  // -1 means that no item waits for a touch; 0 cannot serve, being the number of the column item.
  in_item_touch = -1;
  field("kind_jewel", kind_jewel);
  field("g_cardsxy", g_cardsxy);
  field("g_dummysxy", g_dummysxy);
  field("g_blocks", g_blocks);
  field("sv", sv);
  field("ccj", ccj);
  field("v_touch0", v_touch0);
  field("bo_touchok", bo_touchok);
  field("g_touch", g_touch);
  field("g_score", g_score);
  field("fl_score_value", fl_score_value);
  field("fl_addtime", fl_addtime);
  field("in_heart_value", in_heart_value);
  field("in_blocktime", in_blocktime);
}

// --- start-up -------------------------------------------------------------------------------

void c_game_jewel::setup_screen() {
  if (kor) Label::set(object().find("Text_goal"), "목표");
  ccj = find("Main Camera");
  g_blocks.clear();
  g_score = object().find("i_score");
  // The gauge is drawn by its y scale, so 0 is empty. f_g_score raises it from here.
  if (g_score) g_score->scale = {1, 0, 1};
}

bool c_game_jewel::setup_board() {
  std::vector<std::string> lines;
  if (c_cam_jewel* cam = camera())
    lines = cam->f_loadtext(stage, '\n');
  else
    log_line("jewel: no c_cam_jewel on \"Main Camera\"; using the default board");
  // The answer can be ignored: when the lines are unusable, or empty for want of a camera, f_read
  // has already filled stage_ with the default board.
  stage_.f_read(lines, "jewel stage " + std::to_string(stage));
  fl_scale = stage_.fl_scale;
  kind_jewel = stage_.kind_jewel;
  count_hidden = stage_.count_hidden;
  in_disrupter = stage_.in_disrupter;
  in_x_num = stage_.in_x_num;
  in_z_num = stage_.in_z_num;
  in_cardcount = stage_.in_cardcount;
  txts = stage_.txts;
  // The last argument is true just for the second controller in versus, whose board is the turned
  // one.
  own_board_ = std::make_unique<JewelBoard>(*this, stage_, p, gametype == modes::versus && p == 1);
  own_board_->in_heart_value = in_heart_value;
  board_ = own_board_.get();
  sv = board_->sv;
  cards = board_->f_readycard();
  return true;
}

// --- per frame ------------------------------------------------------------------------------

void c_game_jewel::update() {
  // The phase tests below are separate ifs, so a board can leave ready and show its first jewel in
  // the same frame. f_mirror comes last so that the mirrored fields show the grid as this frame
  // leaves it.
  f_input();
  f_keys();
  f_frame_common();
  if (phase == "ready") f_ready();
  if (phase == "showcard") f_showcard();
  if (board_) board_->f_cascade(phase, [this] { return f_checkcard(); });
  if (phase == "play") {
    f_play_clock();
    f_blocktimer();
  }
  f_frame_end();
  f_mirror();
}

long c_game_jewel::due_in() const {
  // in_blocktime counts updates, not time, so it needs each frame while it runs. A held jewel also
  // keeps the frames coming, because f_mirror has to notice when it is gone.
  if (in_blocktime > 0 || key_swipe_ || g_touch) return 1;
  return board_due_in();
}

void c_game_jewel::f_input() {
  Finger::Change c = step_finger();
  if (c == Finger::Change::began) f_touchstart(finger().at());
  else if (c == Finger::Change::ended) f_touchend(finger().at());
}

// On keys the fire key takes the jewel under the player's cursor as a finger put down on it,
// and a direction then swipes it that way (fire again lets it go unmoved).
void c_game_jewel::f_keys() {
  Vec3 touch;
  // Both flags are needed, since a finger on the screen sets bo_touchok too. If the touch has
  // ended some other way, key_swipe_ is stale and is dropped below.
  bool holding = bo_touchok && key_swipe_;
  SceneObject* at = f_key_cursor(holding, touch);
  PlayerControls keys = controls();
  if (holding) {
    Control d = keys.direction_pressed(p);
    if (d != Control::count || keys.pressed(p, Control::fire)) {
      // 40 pixels is well over the 15-pixel threshold, so a direction key always counts as a
      // swipe. Fire alone gives a zero movement, which f_touchend reads as direction 0 and moves
      // nothing.
      const float reach = JewelSwipe::key_reach;
      Vec3 way = d == Control::up ? Vec3{0, reach, 0} : d == Control::down ? Vec3{0, -reach, 0}
               : d == Control::left ? Vec3{-reach, 0, 0} : d == Control::right ? Vec3{reach, 0, 0} : Vec3{};
      // The swipe is made on the screen where the touch was (user1 sees its board turned).
      f_touchend(key_touch_ + way);
      key_swipe_ = false;
    }
    // Leaves here even after a release, so the fire press that lets a jewel go does not take it
    // again in the same frame.
    return;
  }
  key_swipe_ = false;
  if (!at || !keys.pressed(p, Control::fire)) return;
  if (phase == "showcard") {  // only skips the show, as a tap beside the jewels does
    f_skip_show();
    return;
  }
  f_touchstart(touch);
  key_touch_ = touch;
  // Holds only if the touch was accepted in play and hit something other than a block or a
  // disrupter.
  key_swipe_ = bo_touchok;
}

void c_game_jewel::f_ready() {
  if (user1) {
    // Board 0 has to be laid out first: its blocks are shared too.
    c_game_jewel* o = other_jewel();
    // Board 0 leaves ready only after f_createcard, so its phase tells that the jewels, anchors
    // and blocks exist.
    if (!o || !o->board_ || o->phase == "ready") return;
    take_board();
    board_ = o->board_;
    g_score = o->g_score;
    g_blocks = o->g_blocks;
    g_dummysxy = o->g_dummysxy;
    sv = o->sv;
    in_x_num = o->in_x_num;
    in_z_num = o->in_z_num;
    kind_jewel = o->kind_jewel;
    phase = "showcard";
    // Returns before f_createcard, because the shared board already has its jewels and a second
    // call would lay them out again.
    return;
  }
  if (!board_) return;
  if (gametype == modes::versus && p == 1) {
    c_game_jewel* o = other_jewel();
    if (!o || o->cards.empty()) return;
    // Both versus boards start from the same deal. Until the first controller has dealt, this one
    // stays in ready and tries again next frame.
    cards = o->cards;
  }
  f_createcard();
  phase = "showcard";
}

void c_game_jewel::f_createcard() {
  if (g_point) g_point->set_world_position(board_->f_restpos(0, 0));
  // Has to be sized before the board lays out its cells: f_make_anchor stores an anchor only if
  // its index fits.
  g_dummysxy.assign(static_cast<size_t>(board_->width() * board_->height()), nullptr);
  board_->f_createcard(cards);
}

void c_game_jewel::f_show(SceneObject& jewel) { jewel.scale = {fl_scale, fl_scale, fl_scale}; }

void c_game_jewel::f_showcard() {
  if (user1) {
    c_game_jewel* o = other_jewel();
    // Player 2 has no show of its own and starts to play once the board's controller has left
    // showcard.
    if (o && o->phase != "ready" && o->phase != "showcard") f_begin_play();
    return;
  }
  std::vector<SceneObject*>& list = board_cards();
  showcard = std::max(showcard, 0);  // the next card to show counts from the first
  if (showcard < static_cast<int>(list.size())) {
    SceneObject* j = list[showcard];
    // One jewel grows at a time, and the steps may overshoot. For a size of 2 it goes 0.7, 1.4,
    // 2.1, then the fourth frame sets exactly 2 and moves on to the next jewel.
    if (j->scale.x < fl_scale) {
      j->scale += Vec3{kGrow, kGrow, kGrow};
    } else {
      f_show(*j);
      ++showcard;
    }
  }
  if (showcard >= static_cast<int>(list.size())) {
    f_checkcard();
    f_begin_play();
  }
}

void c_game_jewel::f_blocktimer() {
  if (in_blocktime <= 0) return;
  // The blocks come back once, on the step from 1 to 0; later frames leave at the test above.
  // update calls this only in play, so the count stands still in other phases.
  if (--in_blocktime == 0)
    for (SceneObject* b : g_blocks) b->scale = {fl_scale, fl_scale, fl_scale};
}

void c_game_jewel::f_mirror() {
  if (JewelPiece* t = f_piece(g_touch); !t || t->gone) g_touch = nullptr;
  if (!board_) return;
  int w = board_->width(), h = board_->height();
  // Rebuilt each frame with index x * h + z, the layout g_dummysxy uses: with 9 rows, cell (2, 3)
  // is entry 21. Empty cells stay null.
  g_cardsxy.assign(static_cast<size_t>(w * h), nullptr);
  for (int x = 0; x < w; ++x)
    for (int z = 0; z < h; ++z)
      if (auto* j = dynamic_cast<c_game_jewel_card*>(board_->g_cardsxy.at(x, z))) g_cardsxy[x * h + z] = &j->object();
  // Player 2's own gauge shows the shared one.
  if (user1)
    if (SceneObject* own = object().find("i_score"); own && g_score && own != g_score) {
      own->scale = g_score->scale;
      paint(own, colour_of(g_score));
    }
}

// --- touches --------------------------------------------------------------------------------

void c_game_jewel::f_touchstart(Vec3 v) {
  if (!f_touch_accept(v)) return;
  v_touch0 = v;
  // The touch goes on after the skip, so if play has begun it can also take the jewel under it.
  if (phase == "showcard") f_skip_show();
  SceneObject* cam = find("Main Camera");
  if (!cam) return;
  // As far as the camera sees: the view of both boards stands high above them.
  auto hit = engine().ray_from_camera(*cam, v.x, v.y, cam->camera ? cam->camera->far_clip : 1000);
  if (!hit || !hit->object) return;
  SceneObject* o = hit->object;
  // Objects are told apart by name. Disrupters come before the phase test, so they can be hit
  // outside play as well.
  if (o->name.find("disrupter") != std::string::npos) {
    if (auto* d = up_the_tree<c_game_sachunsung_disrupter>(o)) d->f_damage();
    return;
  }
  // f_createblock puts "block" in its objects' names, so a jewel under a visible block cannot be
  // taken.
  if (phase == "play" && o->name.find("block") == std::string::npos) {
    bo_touchok = true;
    f_touch_start(o);
  }
}

void c_game_jewel::f_skip_show() {
  for (SceneObject* j : board_cards()) f_show(*j);
  showcard = static_cast<int>(board_cards().size());
  f_checkcard();
  f_begin_play();
}

void c_game_jewel::f_touch_start(SceneObject* hit) {
  JewelPiece* o = f_piece(hit);
  // Anchors carry the same behaviour as jewels, so they have to be turned away here. Leaving at
  // this point keeps a waiting item for the next touch.
  if (!o || o->anchor() || !board_ || !board_->f_live(o)) return;
  // Held as the registered object, so a jewel freed before the finger lifts reads as removed.
  g_touch = &up_the_tree<c_game_jewel_card>(hit)->object();
  switch (in_item_touch) {
    case 0:
    case 1:
    case 2: f_item012(*o, in_item_touch); break;
    case 5: f_item5(*o); break;
    default: break;
  }
  // Reaching a live jewel spends the waiting item, whichever it was.
  in_item_touch = -1;
}

void c_game_jewel::f_touchend(Vec3 v) {
  if (!bo_touchok) return;
  // A swipe lifted in the other half (in mode 0 over the cover) moves nothing and is over, so
  // no later stroke moves its jewel.
  bool upper = v.y > in_half_y;
  // The second controller accepts only the upper half of the screen and the first only the lower.
  // A stroke made while in_itemtime is running is dropped as well.
  if (upper == (p == 1) && in_itemtime == 0) {
    // Turns the point half a turn about the middle of the screen: with half sizes 360 and 640,
    // (300, 1000) becomes (420, 280).
    if (user1) v = {2.0f * in_half_x - v.x, 2.0f * in_half_y - v.y, 0};
    if (phase == "play" && board_) {
      int dir = JewelSwipe::f_direction(v_touch0.x, v_touch0.y, v.x, v.y);
      // Direction 0 is a tap, which may have used an item in f_touch_start but swaps nothing.
      if (dir != 0) board_->f_touch_end(f_piece(g_touch), dir);
    }
  }
  bo_touchok = false;
}

// --- match test and score -------------------------------------------------------------------

bool c_game_jewel::f_checkcard() {
  // Player 2's controller of the mission modes plays on board 0, whose controller tests it.
  if (user1 || !board_) return false;
  c_cam_jewel* cam = camera();
  // Both branches run the same JewelMatch search, so a missing camera does not stop matching.
  std::vector<JewelPiece*> found =
      cam ? cam->f_checkcard(board_->g_cardsxy, kind_jewel) : JewelMatch::f_checkcard(board_->g_cardsxy, kind_jewel);
  // A board that has ended stays ended, whatever a late swap or fall brings.
  std::string after = phase;
  int removed = board_->f_removeruns(found, after);
  if (!ended()) phase = after;
  // The answer tells the caller whether a run went, so false must also mean that no score was
  // added.
  if (removed == 0) return false;
  f_score(removed);
  return true;
}

void c_game_jewel::f_score(int s) {
  f_sound("s_ppyong", 0);
  f_combo_hit();
  score += s;
  f_g_score();
  if (gametype == modes::coop_mission)
    if (c_game_jewel* o = other_jewel()) {
      // Both controllers end up with the higher of the two scores. The other's f_g_score runs as
      // well, so its phase can also turn to over_win.
      o->score = std::max(o->score, score);
      o->f_g_score();
      score = o->score;
    }
  f_addtime(fl_addtime);
}

void c_game_jewel::f_g_score() {
  if (!g_score) return;
  // Each hit adds a step in proportion to the whole score, not to the jewels just removed, so the
  // gauge speeds up. At 0.01 a point, reaching 3 adds 0.03 and reaching 6 adds another 0.06,
  // giving 0.09.
  float step = fl_score_value * static_cast<float>(score);
  g_score->scale = {1, g_score->scale.y + step, 1};
  float c = g_score->scale.y + step;
  paint(g_score, {1 - c, c, c, 1});
  // A phase that has already ended is left alone, so a late match cannot turn another result into
  // a win.
  if (c >= 1 && !ended()) phase = "over_win";
}

bool c_game_jewel::ended() const {
  // Tests for part of the name, so over_win and any other phase containing "over" or "result"
  // count as ended. A new phase for a running board must avoid both words.
  return phase.find("over") != std::string::npos || phase.find("result") != std::string::npos;
}

void c_game_jewel::f_sound(const std::string& ss, int v) {
  SceneObject* as = find("as" + std::to_string(v));
  // The object "as0" or "as1" supplies only the volume; if it is absent or has no sound, the clip
  // plays at full volume.
  engine().play_clip("wav/" + ss, as && as->sound ? as->sound->volume : 1.0f);
}

// --- items ----------------------------------------------------------------------------------

const BoardItems& c_game_jewel::item_effects() const {
  // The position in this list is the item number. The number given to touch_for is the one
  // f_touch_start switches on, and the two own entries, 3 and 4, are carried out in use_own_item.
  static constexpr BoardItems effects = {
      BoardItem::touch_for(0, "없앨 세로줄을 터치!  ", "Touch the vertical line to remove!"),
      BoardItem::touch_for(1, "없앨카드를 터치!  ", "Touch the card to remove!"),
      BoardItem::touch_for(2, "폭파할 보석을 터치!", "Touch the jewel to explode!"),
      BoardItem::own(),  // the shuffle
      BoardItem::own(),  // the blocks hidden for a while
      BoardItem::touch_for(5, "없앨보석을 터치!  ", "Touch the jewel to remove!"),
      BoardItem::stop_time(),
      BoardItem::add_time(1),
  };
  return effects;
}

void c_game_jewel::use_own_item(int item) {
  if (item == 3) {
    f_item3();
    return;
  }
  for (SceneObject* b : g_blocks) b->scale = {0, 0, 0};
  // Using the item again while blocks are hidden starts the count afresh rather than adding to it.
  // f_blocktimer brings the blocks back.
  in_blocktime = block_frames;
}

void c_game_jewel::f_item012(JewelPiece& o, int v) {
  // The jewels are gathered first and erased in one call, so the grid and g_cards do not change
  // while they are being walked.
  std::vector<JewelPiece*> set;
  const JewelGrid& grid = board_->g_cardsxy;
  if (v == 0) {
    for (int z = 0; z < grid.height(); ++z)
      if (JewelPiece* j = grid.at(o.x, z)) set.push_back(j);
  } else if (v == 1) {
    for (int x = 0; x < grid.width(); ++x)
      if (JewelPiece* j = grid.at(x, o.z)) set.push_back(j);
  } else {
    for (JewelPiece* j : board_->g_cards)
      if (std::abs(j->x - o.x) <= kAreaReach && std::abs(j->z - o.z) <= kAreaReach) set.push_back(j);
  }
  f_sound(v == 2 ? "s_exp4" : "s_exp0", 1);
  // phase moves to drop only if something was erased; otherwise play simply goes on.
  if (board_->f_erasecard(set, "p_exp02", 0.5f)) phase = "drop";
}

void c_game_jewel::f_item5(JewelPiece& o) {
  std::vector<JewelPiece*> set;
  for (JewelPiece* j : board_->g_cards)
    if (j->type == o.type) set.push_back(j);
  if (board_->f_erasecard(set, "p_rect_1time", 0.3f)) phase = "drop";
}

void c_game_jewel::f_item3() {
  if (!board_) return;
  std::vector<JewelPiece*>& list = board_->g_cards;
  std::vector<int> kinds;
  for (const JewelPiece* j : list) kinds.push_back(j->type);
  // Only the kinds change places: jewels keep their cells and heart letters. The shuffled list
  // must be as long as g_cards, since it is read by the same index.
  kinds = f_item_shuffle(std::move(kinds));
  for (size_t i = 0; i < list.size(); ++i) {
    list[i]->type = kinds[i];
    list[i]->f_texture();
  }
  // The board's own controller tests it, so a shuffle by player 2 scores on the shared board.
  board_->host().f_checkcard();
}

// --- the board's host -----------------------------------------------------------------------

JewelPiece* c_game_jewel::f_make_jewel(const std::string& name, const Vec3& at, bool start) {
  SceneObject* o = engine().instantiate(jewel_template, at, g_point ? g_point->world_euler() : Vec3{});
  if (!o) return nullptr;
  auto* j = o->get<c_game_jewel_card>();
  if (!j) {
    log_line(std::string("jewel: the template ") + jewel_template + " carries no c_game_jewel_card");
    // Without the behaviour the object could not act as a jewel, so it is removed rather than left
    // in the scene.
    engine().destroy(o);
    return nullptr;
  }
  o->name = name;
  // Jewels of the opening deal start at size zero for f_showcard to grow; later ones appear at
  // full size.
  o->scale = start ? Vec3{} : Vec3{fl_scale, fl_scale, fl_scale};
  g_cards.push_back(o);
  return j;
}

void c_game_jewel::f_make_anchor(int xx, int zz, const Vec3& at) {
  SceneObject* o = engine().instantiate(anchor_template, at, g_point ? g_point->world_euler() : Vec3{});
  if (!o) return;
  o->name = "dumm_" + std::to_string(p) + "_" + std::to_string(xx) + "_" + std::to_string(zz);
  if (auto* j = o->get<c_game_jewel_card>()) {
    // This type makes f_step leave the anchor still and f_touch_start refuse it.
    j->type = JewelPiece::anchor_type;
    j->x = xx;
    j->z = zz;
    j->p = p;
  }
  size_t i = static_cast<size_t>(xx * board_->height() + zz);
  if (i < g_dummysxy.size()) g_dummysxy[i] = o;
}

void c_game_jewel::f_createblock(int xx, int zz, const Vec3& at, int type_block) {
  SceneObject* o = engine().instantiate(block_template, {at.x, block_height, at.z}, g_point ? g_point->world_euler() : Vec3{});
  if (!o) return;
  o->name = "block_" + std::to_string(p) + "_" + std::to_string(xx) + "_" + std::to_string(zz);
  // A template may come without a material, and setting the texture needs one to exist.
  if (!o->material) o->material.emplace();
  o->material->texture = "texture/jewel/block/block" + std::to_string(type_block);
  o->scale = {fl_scale, fl_scale, fl_scale};
  g_blocks.push_back(o);
}

void c_game_jewel::f_remove_jewel(JewelPiece& o, const std::string& pname, float sc) {
  auto* j = dynamic_cast<c_game_jewel_card*>(&o);
  if (!j) return;
  SceneObject& obj = j->object();
  // The effects need the jewel's position, so they come before the destroy. The pointer also
  // leaves g_cards first, so the list does not keep a destroyed object.
  f_particle(pname, obj.world_position(), sc);
  if (o.type_h >= 0) f_particle("p_letter", obj.world_position(), 1);
  g_cards.erase(std::remove(g_cards.begin(), g_cards.end(), &obj), g_cards.end());
  engine().destroy(&obj);
}

void c_game_jewel::f_heart_letter(int k) {
  f_hearttext_color(k, true);
  f_gain_heart();
}

int c_game_jewel::f_random(int a, int b) { return engine().random_int(a, b); }

// --- lookups --------------------------------------------------------------------------------

SceneObject* c_game_jewel::f_anchor(int x, int z) const {
  // The cell test is needed besides the index test: with 9 rows, (0, 9) would give entry 9, which
  // belongs to (1, 0).
  if (!board_ || !board_->g_cardsxy.inside(x, z)) return nullptr;
  size_t i = static_cast<size_t>(x * board_->height() + z);
  return i < g_dummysxy.size() ? g_dummysxy[i] : nullptr;
}

c_game_jewel* c_game_jewel::other_jewel() const { return dynamic_cast<c_game_jewel*>(other()); }

c_cam_jewel* c_game_jewel::camera() const { return ccj ? ccj->get<c_cam_jewel>() : nullptr; }

JewelPiece* c_game_jewel::f_piece(SceneObject* o) const {
  c_game_jewel_card* j = up_the_tree<c_game_jewel_card>(o);
  return j;
}

}  // namespace pv
