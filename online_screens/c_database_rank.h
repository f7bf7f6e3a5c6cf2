#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online_screens/FieldRead.h"
#include "online_screens/RankEntry.h"
#include "platform/engine/Behaviour.h"
#include "platform/online/Handover.h"

namespace pv {

// The daily ranking service of the game named by "nametogo": loads the period date, starts a
// new period when the operators moved it, loads the ranking and the hall of fame, ranks new
// results and writes lists back. Sits on the ranking screen and on the game-ready screen.
// On a screen where "nametogo" names no game it does nothing. An element of a list that is not
// an entry this device can read (another type, a text that does not parse, one past the
// thousand read) is kept as it stands and written back in its place: only this device's own
// entry is ever added or replaced.
class c_database_rank : public Behaviour {
public:
  // True once both writes of one list (entries, then size) are confirmed; false when one failed.
  using WriteDone = Handover<bool>;

  c_database_rank();
  void start() override;
  void update() override;

  int f_addrank(RankEntries& rnks, const std::string& rnk, const std::string& mx, int ttime, const std::string& nick);
  WriteDone f_write_rank(const RankEntries& rnks, const std::string& par, const std::string& mx);
  void f_sound(const std::string& ss);
  std::string f_date_today() const;
  bool f_checkinternet() const;
  bool complete() const { return phase == "COMPLETE"; }
  // False when "nametogo" names no game: nothing is loaded, nothing will be.
  bool serves_a_game() const { return active_; }
  // The writes of the list f_addrank changed last (none before it wrote one).
  const std::optional<WriteDone>& last_write() const { return last_write_; }
  // Whether this device is its own operator (the embedded database): it then moves the
  // period date to the current month itself.
  bool own_operator() const;

  std::string s_name = "quorvel_rank";
  std::string nametogo;
  std::string deviceid;
  bool bo_internet = false;
  std::string date;
  std::string date_rank = "-1";
  bool bo_checkdate = false;
  int in_stage = -1;
  int i_max = -1;
  int i_max_h = -1;
  std::vector<std::string> temp, temp_h;
  RankEntries ranks, ranks_h;
  std::string phase = "1_date";

private:
  bool step();  // one phase; true when the next may follow in the same frame
  bool arrived(FieldRead& read, DbResult& out);
  void read(const std::string& what);
  void check_period();
  struct Kept {
    std::size_t at;  // its place in the list as read; npos: after every entry read
    nlohmann::json value;
  };
  std::vector<std::string> branch(const std::string& child) const;
  // The list's elements in order, up to the first absent one.
  static std::vector<nlohmann::json> elements_of(const DbResult& r);
  // The texts among the first `wanted` elements (at most a thousand).
  static std::vector<std::string> texts_of(const std::vector<nlohmann::json>& list, int wanted);
  // The entries read from the first `wanted` elements; the rest is kept as it stands.
  void split(const std::vector<nlohmann::json>& list, int wanted, RankEntries& out, std::vector<Kept>& kept,
             const char* what);

  bool active_ = false;
  FieldRead reading_;
  std::vector<nlohmann::json> list_, list_h_;
  std::vector<Kept> kept_, kept_h_;
  std::optional<WriteDone> last_write_;
};

}  // namespace pv
