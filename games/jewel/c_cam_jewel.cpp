/*
 * Gives the jewel boards their stage texts and match detection, and sets up the cameras. start
 * passes the stored game type to the camera setup, f_loadtext loads and cuts a stage text, and the
 * search methods hand straight on to JewelMatch without keeping any state here.
 */
#include "games/jewel/c_cam_jewel.h"

#include "games/board/StageText.h"
#include "games/jewel/JewelMatch.h"
#include "games/jewel/JewelPiece.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/store/PreferenceStore.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

c_cam_jewel::c_cam_jewel() {
  field("i_black", i_black);
  // An argument that is not a number gives a zoom of 0.5 instead of failing in the conversion.
  handler_arg("f_change_zoom", [this](const nlohmann::json& v) { f_change_zoom(v.is_number() ? v.get<float>() : 0.5f); });
}

void c_cam_jewel::start() { cameras_.setup(*this, prefs().get_int(keys::gametype), i_black); }

std::vector<std::string> c_cam_jewel::f_loadtext(int ind, char ee) {
  std::string text;
  std::string path = stage_path + std::to_string(ind);
  if (!engine().load_text(path, text)) {
    log_line("jewel: no stage text " + path);
    // An empty list is a usable answer: JewelStage::f_read turns it into the default board.
    return {};
  }
  return StageText::cut(text, ee);
}

std::vector<JewelPiece*> c_cam_jewel::f_checkcard(const JewelGrid& ls, int tmax) const {
  return JewelMatch::f_checkcard(ls, tmax);
}

std::vector<JewelCell> c_cam_jewel::f_checkcard2(std::vector<JewelCell> re, const std::vector<std::string>& ls,
                                                 int tmax, int xzmax, bool bo_x) const {
  return JewelMatch::f_checkcard2(std::move(re), ls, tmax, xzmax, bo_x);
}

JewelPiece* c_cam_jewel::f_findcard(const std::vector<JewelPiece*>& ls, const JewelPiece& o, int dir) const {
  return JewelMatch::f_findcard(ls, o, dir);
}

int c_cam_jewel::f_type(const JewelPiece& o) const { return o.type; }

JewelCell c_cam_jewel::f_xz(const JewelPiece& o) const { return {o.x, o.z}; }

}  // namespace pv
