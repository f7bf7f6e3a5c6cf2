/*
 * Loads a numbered set of notices in two stages, both driven by update(). The count is polled
 * first; it sizes the four lists and creates one read per field, and these are then polled
 * together until all are done. A notice has the same index in each list.
 */
#include "online_screens/c_database.h"

#include <charconv>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace pv {

c_database::c_database() {
  field("s_gamename", s_gamename);
  field("st_num", st_num);
  field("in_datanum", in_datanum);
  field("st_date", st_date);
  field("st_notice", st_notice);
  field("st_notice_eng", st_notice_eng);
  field("st_process", st_process);
  field("bo_start", bo_start);
  field("bo_ready", bo_ready);
  field("bo_reading", bo_reading);
  field("bo_read", bo_read);
}

void c_database::start() { f_start(); }

void c_database::f_start() {
  num_ = FieldRead({s_gamename, "num"});
  fields_.clear();
  bo_start = bo_ready = bo_reading = bo_read = false;
}

void c_database::update() {
  double now = engine().time_since_load();
  Database* db = engine().services().db;
  DbResult got;
  if (!bo_start) {
    if (!num_.poll(db, now, got)) return;
    st_num = got.text();
    int n = 0;
    // The whole text must be a number: "3" gives 3, while "3a", " 3" and "-1" give 0. An absent
    // count also gives 0, but without a log line.
    auto [end, ec] = std::from_chars(st_num.data(), st_num.data() + st_num.size(), n);
    if (ec != std::errc() || end != st_num.data() + st_num.size() || n < 0 || n > max_notices) {
      if (!st_num.empty()) log_line("notices: \"num\" is no number of notices; none is read");
      n = 0;
    }
    in_datanum = n;
    // Sized before any answer arrives, since answers are stored by index and may come in any
    // order.
    for (auto* list : {&st_date, &st_notice, &st_notice_eng, &st_process}) list->assign(n, "");
    for (int i = 0; i < n; ++i) {
      // Branches count from 1 and lists from 0: "notice1" fills index 0. A count of 3 makes 12
      // reads.
      std::vector<std::string> base{s_gamename, "notice" + std::to_string(i + 1)};
      auto add = [&](const char* name, std::vector<std::string>& into) {
        std::vector<std::string> path = base;
        path.push_back(name);
        fields_.push_back({FieldRead(path), &into, i});
      };
      add("date", st_date);
      add("notice", st_notice);
      add("notice_eng", st_notice_eng);
      add("process", st_process);
    }
    bo_ready = bo_start = true;
  }
  if (bo_ready) {
    bo_ready = false;
    bo_reading = true;
  } else if (!bo_reading) {
    return;
  }
  // With no notices the loop is empty, all stays true, and bo_read is set in this same call.
  bool all = true;
  for (Field& f : fields_) {
    if (f.read.poll(db, now, got)) (*f.into)[f.index] = got.text();
    all = all && f.read.done();
  }
  bo_reading = !all;
  bo_read = all;
}

}  // namespace pv
