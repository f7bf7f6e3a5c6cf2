/*
 * Serves the boards as their common controller: it loads stage texts, turns scene cards into plain
 * grid spots and asks CardLinkSearch whether a line joins two of them. A board passes itself and
 * its card list with the request, and a line found goes back to it through f_link(). The shape of
 * the latest successful search stays in st_link, whichever board asked. A request searches one
 * direction; c_game_sachunsung::f_match() repeats it with the cards swapped.
 */
#include "games/sachunsung/c_cam_sachunsung.h"

#include "games/board/StageText.h"
#include "games/sachunsung/c_game_sachunsung.h"
#include "games/sachunsung/c_game_sachunsung_card.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/store/PreferenceStore.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

const c_game_sachunsung_card* record(const SceneObject* o) { return o ? o->get<c_game_sachunsung_card>() : nullptr; }

}  // namespace

c_cam_sachunsung::c_cam_sachunsung() {
  field("gametype", gametype);
  field("i_black", i_black);
  field("st_link", st_link);
  handler_arg("f_change_zoom", [this](const nlohmann::json& v) { f_change_zoom(v.is_number() ? v.get<float>() : 0.5f); });
}

void c_cam_sachunsung::start() {
  gametype = prefs().get_int(keys::gametype);
  cameras_.setup(*this, gametype, i_black);
}

std::vector<std::string> c_cam_sachunsung::f_loadtext(int ind, char ee) {
  std::string text;
  if (!engine().load_text(stage_path(ind), text)) {
    log_line("stage text " + stage_path(ind) + " is missing");
    return {};
  }
  // An unreadable stage has already returned an empty list, which f_readystage() treats as a
  // failed setup.
  return StageText::cut(text, ee);
}

bool c_cam_sachunsung::f_checkcard(const std::vector<SceneObject*>& g_cards, int x, int z) {
  for (const SceneObject* o : g_cards)
    if (const auto* c = record(o); c && c->x == x && c->z == z) return true;
  return false;
}

int c_cam_sachunsung::f_type(const SceneObject* o) {
  const auto* c = record(o);
  return c ? c->type : -1;
}

CardCell c_cam_sachunsung::f_xz(const SceneObject* o) {
  const auto* c = record(o);
  return c ? CardCell{c->x, c->z} : CardCell{-1, -1};
}

// Objects without a card record are skipped, so an index into the result fits g_cards only while
// every entry has a record. f_item0() depends on that.
std::vector<CardSpot> c_cam_sachunsung::spots(const std::vector<SceneObject*>& g_cards) {
  std::vector<CardSpot> out;
  out.reserve(g_cards.size());
  for (const SceneObject* o : g_cards)
    if (const auto* c = record(o)) out.push_back(c->spot());
  return out;
}

bool c_cam_sachunsung::f_checklink(bool showlink, c_game_sachunsung* pp, const std::vector<SceneObject*>& g_cards,
                                   SceneObject* o0, SceneObject* o1) {
  const auto* a = record(o0);
  const auto* b = record(o1);
  if (!a || !b) return false;
  auto link = CardLinkSearch::f_checklink(CardOccupancy(spots(g_cards)), a->spot(), b->spot());
  if (!link) return false;
  st_link = link->label;
  // Cards side by side also have an empty label, so this test must precede the one for a straight
  // line, or f_link() would be called with no cells.
  if (!link->drawn) return true;
  if (link->label.empty()) {  // straight
    if (showlink && pp) pp->f_link(link->first);
    return true;
  }
  f_checklink_ready(showlink, pp, link->first, link->rest, link->label, false);
  return true;
}

void c_cam_sachunsung::f_checklink_ready(bool showlink, c_game_sachunsung* pp, std::vector<CardCell> link,
                                         const std::vector<CardCell>& link2, const std::string& ty, bool /*pan*/) {
  st_link = ty;
  if (!showlink || !pp) return;
  link.insert(link.end(), link2.begin(), link2.end());
  pp->f_link(link);
}

}  // namespace pv
