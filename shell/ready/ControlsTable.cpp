/*
 * Builds the key table's text from the keys bound in PlayerControls and the words in the game's
 * row. text() lays out the columns, directions() and slots() squeeze several keys into one cell,
 * and key_label() turns a stored key name into its printed form.
 */
#include "shell/ready/ControlsTable.h"

#include <cctype>

#include "platform/engine/PlayerControls.h"
#include "kit/handoff/PlayMode.h"
#include "kit/profile/GameProfile.h"

namespace pv {

namespace {

// Only the first key bound to a control is shown; with none, the empty result is printed by text()
// as "-".
std::string first_key(int player, Control c) {
  const auto& keys = PlayerControls::keys(player, c);
  return keys.empty() ? "" : ControlsTable::key_label(keys.front());
}

std::string directions(int player) {
  if (PlayerControls::keys(player, Control::up).front() == "up") return "Arrows";
  std::string out;
  // Stays true only while each direction is a keypad key; otherwise the keys are listed in full,
  // such as "W A S D".
  bool pad = true;
  for (Control c : {Control::up, Control::left, Control::down, Control::right}) {
    std::string key = first_key(player, c);
    pad = pad && key.rfind("Num ", 0) == 0;
    out += (out.empty() ? "" : " ") + key;
  }
  if (!pad) return out;
  std::string digits;  // "Num 8 Num 4 ..." reads as "Num 8 4 5 6"
  for (size_t i = 0; i < out.size(); ++i)
    if (std::isdigit(static_cast<unsigned char>(out[i]))) digits += (digits.empty() ? "" : " ") + std::string(1, out[i]);
  return "Num " + digits;
}

// Gives a range from the first slot's key to the last bound one, so keys 1 to 5 read "1-5";
// unbound slots between are passed over.
std::string slots(int player) {
  std::string first = first_key(player, Control::slot1), last;
  for (int k = 0; k < PlayerControls::slots; ++k) {
    std::string key = first_key(player, static_cast<Control>(static_cast<int>(Control::slot1) + k));
    if (!key.empty()) last = key;
  }
  return first.empty() ? "" : first + "-" + last;
}

}  // namespace

std::string ControlsTable::key_label(const std::string& key) {
  if (key == "return") return "Enter";
  std::string label = key.rfind("keypad ", 0) == 0 ? "Num " + key.substr(7) : key;
  bool word = true;
  for (char& c : label) {
    if (word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    word = c == ' ';
  }
  return label;
}

std::string ControlsTable::text(const GameProfile& game, bool korean) {
  const GameControls& g = game.controls;
  // Control::up stands for all four directions and Control::slot1 for the whole slot range.
  const std::pair<Control, const Bilingual*> columns[] = {
      {Control::up, &g.directions}, {Control::fire, &g.fire}, {Control::slot1, &g.slots}, {Control::item, &g.item}};
  std::string heads;
  for (const auto& [c, what] : columns)
    if (*what->in(korean)) heads += (heads.empty() ? "" : " · ") + std::string(what->in(korean));
  std::string out = (korean ? "키: " : "Keys: ") + heads;
  int players = game.offers(modes::team) || game.offers(modes::free_for_all) ? 4 : 2;
  for (int p = 0; p < players; ++p) {
    std::string line;
    for (const auto& [c, what] : columns) {
      // Skipped here as in the heading, so the cells stay in step with the heads.
      if (!*what->in(korean)) continue;
      std::string keys = c == Control::up ? directions(p) : c == Control::slot1 ? slots(p) : first_key(p, c);
      line += (line.empty() ? "" : " · ") + (keys.empty() ? std::string("-") : keys);
    }
    out += "\n" + std::to_string(p + 1) + "P  " + line;
  }
  out += korean ? "\n패드: 스틱·십자키, A, X(다음) — 마지막 플레이어부터 참여"
                : "\nPads: stick or D-pad, A, X (next); they join as the last players";
  return out;
}

}  // namespace pv
