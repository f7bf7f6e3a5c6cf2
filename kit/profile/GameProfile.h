#pragma once
#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "kit/handoff/ResultReason.h"
#include "kit/language/Bilingual.h"
#include "kit/profile/MissionTexts.h"

namespace pv {

class PreferenceStore;

// One of the eight things a game's shop sells; its item number is its place in the catalogue.
struct ShopItem {
  int price = 0;
  Bilingual description;
};

// What a game does with a player's keys, for the table of keys (docs/controls.md): the four
// directions, the fire key, the slot keys and the next-item key; an empty text leaves it out.
struct GameControls {
  Bilingual directions, fire, slots, item;
};

// A label that a game screen's labeller (c_text) sets under each player's "g_0", "g_1".
struct PlayerLabel {
  const char* object;
  Bilingual text;
};

// What one game is to the shell and the online screens: every screen outside the game reads
// its row instead of asking which game it is. Each game adds its row from its registration
// function (games/<name>/Module.cpp) to the GameTable.
struct GameProfile {
  static constexpr int items = 8;        // the shop's catalogue of every game
  static constexpr int max_slots = 10;   // bought slots a shop panel is designed with
  static constexpr int stage_buttons = 36;  // "b_1" to "b_36" on the mission screen

  enum class Ranking { by_time, by_score };

  // Writes a mission stage's own parameters into the preference keys (after the shell has
  // written the flat reward: coin multiplier 1, no hearts) and returns the popup's texts.
  using MissionWriter = MissionTexts (*)(PreferenceStore& prefs, int stage, bool kor);
  // X of the coin reward c × X from GAME + "_single_turn_last" (score, turns or time).
  using CoinMeasure = float (*)(int last);

  // "nametogo", the prefix of the game's preference keys, and with "_game" its screen.
  const char* name;
  // The main menu's button "b_" + name, its handler "f_press_" + name.
  Bilingual menu_label;
  // The game-ready screen: the c_game_ready field that holds the picture from the screen's
  // design, the title and the explanation (with its line breaks).
  const char* picture;
  // The picture that field holds when the screen's design gives it none.
  const char* ready_picture = "";
  Bilingual title;
  Bilingual intro;
  // Play modes offered on the game-ready screen (kit/handoff/PlayMode.h); each mode has its
  // button there (b_mission, b_mission2, b_2player, b_team, b_death).
  unsigned modes = 0;
  // Time-ranked games keep a stage list; score-ranked games (endless runs) skip it: their
  // missions go straight to the shop, whose panel offers the ranking, and their result reads
  // "RESULT", pays no hearts and returns to the main menu.
  Ranking ranking = Ranking::by_time;
  // Stages on the mission screen; the last one won unlocks nothing more.
  int stages = stage_buttons;
  MissionWriter missions = nullptr;  // none: every stage has empty texts
  CoinMeasure coin_measure = [](int last) { return static_cast<float>(last); };
  // The shop: eight items, the pictures where they do not end in their item number (empty
  // keeps that rule), and how many bought slots a panel keeps.
  std::array<ShopItem, items> catalogue{};
  std::array<const char*, items> item_pictures{};
  int bought_slots = max_slots;
  std::span<const PlayerLabel> player_labels{};
  // The ranking screen's name of the game (it may differ from the game-ready title).
  Bilingual rank_title{};
  // A ranking attempt starts in the shop rather than straight on the game's screen.
  bool rank_attempt_through_shop = false;
  GameControls controls{};
  // The backdrop ("hud/cover_N") of the shop's unused panel in a one-player game.
  const char* cover = "hud/cover_1";
  // Why a match of this game can end, beyond the shared reasons (ResultReason.h), with the
  // texts the result screen shows.
  std::span<const ResultReason* const> reasons{};

  // The flag of each mode, combined with | for `modes`.
  static constexpr unsigned mode(int gametype) { return 1u << gametype; }
  static constexpr unsigned modes_of(std::initializer_list<int> gametypes) {
    unsigned m = 0;
    for (int g : gametypes) m |= mode(g);
    return m;
  }
  bool offers(int gametype) const { return (modes & mode(gametype)) != 0; }
  bool score_ranked() const { return ranking == Ranking::by_score; }
  // The highest value GAME + "_single_unlock" reaches: every stage but the first needs one.
  int last_unlock() const { return stages - 1; }

  // The registered row of a game name (GameTable::get()); null for a name that is no game.
  static const GameProfile* of(const std::string& game);
  // The row whose screen (name + "_game") this is; null for any other screen.
  static const GameProfile* of_screen(const std::string& screen);
  // Every registered row, in the main menu's order.
  static std::span<const GameProfile> all();
};

}  // namespace pv
