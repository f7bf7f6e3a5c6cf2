#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/online/Adverts.h"

namespace pv {

class Behaviour;
class FieldTable;
class SceneObject;
class c_file;

// The hearts of one screen: the shown count and its animation, the wait before a screen
// change, and the rewarded advert. Owned by the main menu (c_main) and the heart counter
// widget (c_heart), which show its members as their own fields.
class HeartCounter {
public:
  explicit HeartCounter(Behaviour& owner);
  HeartCounter(const HeartCounter&) = delete;
  HeartCounter& operator=(const HeartCounter&) = delete;

  // Registers the counter's data under the heart display's field names on its owner.
  void register_fields(FieldTable& fields);

  // Start-up steps, called in the order each owner needs them.
  void init_adverts();            // with `id` and test mode on
  void load(c_file& file);        // `in_gamedata` from the game data file
  void show_loaded();             // `heart` = the hearts of the record, then f_heartnum

  // A count of `n` steps, the first after `h` frames, each adding `p` hearts; the total is
  // saved at once. Replacing a running count keeps that count's unshown hearts in both the
  // saved total and the display.
  void f_heartcount(int n, int h, int p);
  void f_heartsave(int v);
  void f_heartplus(int n, int t);
  void f_heartnum();
  void press_ads1();
  void onsoResult(AdResult result);

  // One frame of the display: while a count runs it shows the ring, steps the count and
  // returns false; otherwise it hides the ring and returns true.
  bool step();
  // A waiting screen change may happen: no count runs, the hearts are not negative, and no
  // advert is still to report (its reward would otherwise be lost with the screen).
  bool may_leave() const;
  void show_ring(bool on);

  std::string id;
  std::vector<int> in_gamedata;
  int heart = 0;
  int heartpoint = 0;
  int heartplus = 0;
  int htime = 20;
  SceneObject* heartnum = nullptr;
  SceneObject* img_circle = nullptr;
  SceneObject* as_heart_plus = nullptr;
  std::function<void()> on_reward;  // after a watched advert's hearts were granted

private:
  void show_advert();

  Behaviour& owner_;
  c_file* file_ = nullptr;
  int adverts_waiting_ = 0;
  // Advert results arrive later; the callback holds this weakly so it never outlives us.
  std::shared_ptr<HeartCounter*> self_;
};

}  // namespace pv
