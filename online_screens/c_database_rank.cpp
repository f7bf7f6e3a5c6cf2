/*
 * Loads a game's ranking through a chain of phases, each waiting for the single read in reading_
 * and starting the next one. The period check comes before the lists, because a new period empties
 * them in the database first. Once the raw lists are split into readable entries and kept
 * leftovers, the phase is "COMPLETE" and f_addrank and f_write_rank can work on them. Both lists
 * are written whole, so whatever a write leaves out is lost from the database.
 */
#include "online_screens/c_database_rank.h"

#include <algorithm>
#include <charconv>

#include "online_screens/OwnOperator.h"
#include "online_screens/RankList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/online/DatabaseFactory.h"
#include "platform/online/Device.h"
#include "platform/store/PreferenceStore.h"
#include "kit/profile/GameProfile.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

constexpr int kFirstStage = 5;

// "max", "max_h" and "stage": a whole number, as a JSON number or text; anything else is 0.
int whole_of(const DbResult& r) {
  // The text must be a number to its last character: "12" gives 12, while "12x", "-3" and "" give
  // 0.
  std::string s = r.text();
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size() && v > 0 ? v : 0;
}

}  // namespace

c_database_rank::c_database_rank() {
  field("s_name", s_name);
  field("nametogo", nametogo);
  field("deviceid", deviceid);
  field("bo_internet", bo_internet);
  field("date", date);
  field("date_rank", date_rank);
  field("bo_checkdate", bo_checkdate);
  field("in_stage", in_stage);
  field("i_max", i_max);
  field("i_max_h", i_max_h);
  field("temp", temp);
  field("temp_h", temp_h);
  field("phase", phase);
}

void c_database_rank::start() {
  bo_internet = f_checkinternet();
  nametogo = prefs().get_text(keys::nametogo);
  Device* device = engine().services().device;
  deviceid = device ? device->install_id() : "";
  temp.clear();
  temp_h.clear();
  ranks.clear();
  ranks_h.clear();
  active_ = GameProfile::of(nametogo) != nullptr;
  if (!active_) {
    log_line("ranking: \"" + nametogo + "\" names no game; nothing is loaded");
    return;
  }
  read("1_date");
}

// Splits the child at its slashes below the game's branch: "z_rank/rank" becomes s_name, nametogo,
// "z_rank", "rank". A child without a slash adds one part.
std::vector<std::string> c_database_rank::branch(const std::string& child) const {
  std::vector<std::string> path{s_name, nametogo};
  std::size_t start = 0;
  while (start <= child.size()) {
    std::size_t slash = child.find('/', start);
    path.push_back(child.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return path;
}

void c_database_rank::read(const std::string& what) {
  // The period date lies directly under s_name and is shared by all games; everything else is read
  // from the game's own branch.
  reading_ = FieldRead(what == "1_date" ? std::vector<std::string>{s_name, "1_date"} : branch(what));
}

bool c_database_rank::arrived(FieldRead& r, DbResult& out) {
  return r.poll(engine().services().db, engine().time_since_load(), out);
}

void c_database_rank::update() {
  if (!active_) return;
  // Several phases can pass in one frame when their answers are already there; the loop ends at
  // the first one still waiting.
  while (!complete() && step()) {
  }
}

// Each phase starts the following read before it changes the phase name, so reading_ always
// belongs to the phase that will take its answer. The conversion stands ahead of the poll because
// it needs no answer.
bool c_database_rank::step() {
  if (phase == "convertrank") {
    split(list_, i_max, ranks, kept_, "an entry");
    split(list_h_, i_max_h, ranks_h, kept_h_, "a hall-of-fame entry");
    phase = "COMPLETE";
    return false;
  }
  DbResult got;
  if (!arrived(reading_, got)) return false;
  if (phase == "1_date") {
    date = got.text();
    if (own_operator()) {
      std::string moved = OwnOperator::period_for(date, f_date_today());
      if (moved != date) {
        log_line("ranking: the period date moves from \"" + date + "\" to " + moved);
        date = moved;
        engine().services().db->put({s_name, "1_date"}, date, {});
      }
    } else if (date.empty()) {
      // Only the operators set it; starting a period on "" would empty every list. The read is
      // done, so the phase stays "1_date" for this screen.
      log_line("ranking: the database holds no period date \"1_date\"; the ranking waits for it");
      return false;
    }
    read("date_rank");
    phase = "readdate";
  } else if (phase == "readdate") {
    date_rank = got.text();  // absent: "" and a new period starts
    // Must run before "stage" and the sizes are requested: the client answers requests in order,
    // so these reads then return the values of the new period.
    check_period();
    read("stage");
    phase = "readstage";
  } else if (phase == "readstage") {
    in_stage = whole_of(got);
    read("max");
    phase = "readmax";
  } else if (phase == "readmax") {
    i_max = whole_of(got);
    read("max_h");
    phase = "readmax_h";
  } else if (phase == "readmax_h") {
    i_max_h = whole_of(got);
    read("z_rank/rank");
    phase = "readrank";
  } else if (phase == "readrank") {
    list_ = elements_of(got);
    temp = texts_of(list_, i_max);
    read("z_rank_h/rank");
    phase = "readrank_h";
  } else if (phase == "readrank_h") {
    list_h_ = elements_of(got);
    temp_h = texts_of(list_h_, i_max_h);
    phase = "convertrank";
  }
  return true;
}

// Accepts a JSON array, or an object whose keys are the indexes. An object with "0", "1" and "3"
// yields two elements, since the gap at "2" ends the list.
std::vector<nlohmann::json> c_database_rank::elements_of(const DbResult& r) {
  std::vector<nlohmann::json> out;
  for (std::size_t i = 0;; ++i) {
    const nlohmann::json* e = nullptr;
    if (r.value.is_array() && i < r.value.size()) e = &r.value[i];
    else if (r.value.is_object() && r.value.contains(std::to_string(i))) e = &r.value[std::to_string(i)];
    if (!e || e->is_null()) return out;  // an absent entry ends the list
    out.push_back(*e);
  }
}

std::vector<std::string> c_database_rank::texts_of(const std::vector<nlohmann::json>& list, int wanted) {
  std::vector<std::string> out;
  // The smallest of three limits: five elements with a wanted count of 3 give 3. A negative count
  // is raised to 0 first, as the cast would turn it into a huge number.
  std::size_t n = std::min({list.size(), static_cast<std::size_t>(std::max(wanted, 0)), RankList::max_kept});
  for (std::size_t i = 0; i < n; ++i)
    if (list[i].is_string()) out.push_back(list[i].get<std::string>());
  return out;
}

// Appends to out without clearing it, so out must be empty on entry. For elements A, x, B, y with
// a wanted count of 3 and x unreadable, out receives A and B, while kept receives x at place 1 and
// y at npos.
void c_database_rank::split(const std::vector<nlohmann::json>& list, int wanted, RankEntries& out,
                            std::vector<Kept>& kept, const char* what) {
  std::size_t n = std::min({list.size(), static_cast<std::size_t>(std::max(wanted, 0)), RankList::max_kept});
  kept.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    RankEntry e;
    if (i < n && list[i].is_string() && RankEntry::parse(list[i].get<std::string>(), e)) {
      out.push_back(e);
      continue;
    }
    if (i < n) log_line(std::string("ranking: ") + what + " of " + nametogo + " cannot be read; it is kept as it stands");
    // Past the count, after every entry read, in the order found.
    kept.push_back({i < n ? i : std::string::npos, list[i]});
  }
}

void c_database_rank::check_period() {
  if (date != date_rank) {
    log_line("ranking: a new period " + date + " starts for " + nametogo);
    ranks.clear();
    ranks_h.clear();
    // f_write_rank merges the kept elements into what it writes, so they must go too, or the
    // emptied lists would carry elements of the old period.
    kept_.clear();
    kept_h_.clear();
    f_write_rank(ranks, "z_rank", "max");
    f_write_rank(ranks_h, "z_rank_h", "max_h");
    Database* db = engine().services().db;
    db->put(branch("date_rank"), date, {});
    // Not null here: start() found the game before setting active_, and update() does no step
    // without it.
    const GameProfile* game = GameProfile::of(nametogo);
    int stage = engine().random_int(kFirstStage, game->stages - 1);
    db->put(branch("stage"), std::to_string(stage), {});
    date_rank = date;
  }
  bo_checkdate = true;
}

// An empty nick makes this a query: the rank is worked out, but nothing is written. Otherwise a
// result for "z_rank" first drops this device's entry from the hall of fame in memory. The list is
// written only when the rank is above 0; last_write_ otherwise keeps its earlier value.
int c_database_rank::f_addrank(RankEntries& rnks, const std::string& rnk, const std::string& mx, int ttime,
                               const std::string& nick) {
  bool query = nick.empty();
  if (rnk == "z_rank" && !query) {
    int mine = RankList::last_of(ranks_h, deviceid);
    if (mine >= 0) ranks_h.erase(ranks_h.begin() + mine);
  }
  const GameProfile* game = GameProfile::of(nametogo);
  // Turns a time into a score where less time is better: 30 gives 970 and 45 gives 955.
  // Score-ranked games use the value as it is.
  int score = game && game->score_ranked() ? ttime : 1000 - ttime;
  RankEntry entry{score, ttime, nick, f_date_today(), date, deviceid};
  int rank = RankList::add(rnks, entry, query);
  if (!query && rank > 0) last_write_ = f_write_rank(rnks, rnk, mx);
  return rank;
}

// The names par and mx must belong to the same list, since par selects the kept elements and mx
// the size to update. Before the phase is "COMPLETE" the kept lists are still empty, so a write
// then replaces the stored list with rnks alone, which is what check_period wants.
c_database_rank::WriteDone c_database_rank::f_write_rank(const RankEntries& rnks, const std::string& par,
                                                         const std::string& mx) {
  nlohmann::json texts = nlohmann::json::array();
  for (const RankEntry& e : rnks) texts.push_back(e.text(date));
  // Kept elements are in ascending order of place, so each insertion restores the original
  // position: A, B with x at 1 and y at npos becomes A, x, B, y. A place beyond the end is cut to
  // the end.
  for (const Kept& k : par == "z_rank" ? kept_ : kept_h_)
    texts.insert(texts.begin() + static_cast<std::ptrdiff_t>(std::min(k.at, texts.size())), k.value);
  // Counts the kept elements as well, so the next load looks at them within its wanted count.
  int n = static_cast<int>(texts.size());
  if (mx == "max") i_max = n;
  else i_max_h = n;
  WriteDone done;
  Database* db = engine().services().db;
  if (!db) {
    done.set(false);
    return done;
  }
  auto first_ok = std::make_shared<Handover<bool>>();
  // The JSON library escapes quotes and backslashes in the nicknames.
  db->put_raw(branch(par), nlohmann::json{{"rank", texts}}.dump(), [first_ok](const DbResult& r) { first_ok->set(r.ok); });
  // Reports for both writes: if the list failed, or its answer has not been set, list_ok is false
  // and so is the result.
  db->put(branch(mx), std::to_string(n), [first_ok, done](const DbResult& r) {
    bool list_ok = false;
    first_ok->take(list_ok);  // the client answers one client's requests in order
    done.set(list_ok && r.ok);
  });
  return done;
}

void c_database_rank::f_sound(const std::string& ss) {
  SceneObject* as = find("as");
  engine().play_clip("wav/" + ss, as && as->sound ? as->sound->volume : 1.0f);
}

std::string c_database_rank::f_date_today() const {
  Device* device = engine().services().device;
  return device ? device->date_text() : "";
}

bool c_database_rank::f_checkinternet() const {
  Device* device = engine().services().device;
  return device && device->reachable();
}

// With no REST address in the settings, the device runs on its own database.
bool c_database_rank::own_operator() const {
  return DatabaseFactory::rest_address(engine().services().settings).empty();
}

}  // namespace pv
