#include "shell/heart/HeartCounter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "kit/language/Label.h"
#include "kit/storage/GameData.h"

namespace pv {

namespace {

constexpr int kStepFrames = 20;
constexpr int kAdvertHearts = 5;
constexpr int kAdvertFirstStep = 10;

}  // namespace

// Advert callbacks hold weak copies of self_, which lets them tell whether this counter still
// exists.
HeartCounter::HeartCounter(Behaviour& owner) : owner_(owner), self_(std::make_shared<HeartCounter*>(this)) {}

void HeartCounter::register_fields(FieldTable& fields) {
  fields.add("id", id);
  fields.add("in_gamedata", in_gamedata);
  fields.add("heart", heart);
  fields.add("heartnum", heartnum);
  fields.add("heartpoint", heartpoint);
  fields.add("heartplus", heartplus);
  fields.add("htime", htime);
  fields.add("img_circle", img_circle);
  fields.add("as_heart_plus", as_heart_plus);
}

void HeartCounter::init_adverts() {
  if (Adverts* ads = owner_.engine().services().ads) ads->initialise(id, true);
}

void HeartCounter::load(c_file& file) {
  // Only the address is kept, so the file object must stay alive as long as hearts can be saved.
  file_ = &file;
  in_gamedata = GameData::load(file);
}

void HeartCounter::show_loaded() {
  heart = in_gamedata.empty() ? 0 : in_gamedata[GameData::hearts];
  f_heartnum();
}

void HeartCounter::f_heartcount(int n, int h, int p) {
  // Hearts of a running count that are saved but not yet shown. With 10 shown and 3 steps of +1
  // left, adding 5 saves 18 and leaves 8 steps. Taking 1 instead saves 12, moves the label to 13
  // at once and counts down from there.
  int unshown = heartpoint > 0 ? heartpoint * heartplus : 0;
  f_heartsave(unshown + n * p);
  if (unshown != 0) {
    if (p == heartplus) {
      n += heartpoint;  // the running count's steps follow the new ones
    } else {
      heart = GameData::add(heart, unshown);
      f_heartnum();
    }
  }
  heartplus = p;
  heartpoint = n;
  htime = h;
  if (p > 0 && as_heart_plus) owner_.engine().play_sound(*as_heart_plus);
}

// v is added to the shown number, not the stored one, so the caller must include the hearts still
// unshown. A total of -1 is saved; a lower one is not.
void HeartCounter::f_heartsave(int v) {
  int hearts = GameData::add(heart, v);
  if (hearts < -1) return;
  if (!file_ || in_gamedata.size() <= GameData::hearts) {
    log_line("hearts: no game data loaded; " + std::to_string(hearts) + " hearts not saved");
    return;
  }
  in_gamedata[GameData::hearts] = hearts;
  GameData::save(*file_, in_gamedata);
}

void HeartCounter::f_heartplus(int n, int t) {
  // With htime at 10 the first heart comes on the 10th call, and later ones every t calls.
  if (--htime > 0) return;
  --heartpoint;
  htime = t;
  heart = GameData::add(heart, n);
  if (heart < 0) heart = -1;
  f_heartnum();
}

void HeartCounter::f_heartnum() {
  Label::set(heartnum, "X" + std::to_string(heart));
  // This applies to each refresh of the label, after a load as well as after a step.
  if (heart <= 0) show_advert();
}

void HeartCounter::press_ads1() {
  Adverts* ads = owner_.engine().services().ads;
  // Ignored while a count is running or the adverts are not ready.
  if (heartpoint == 0 && ads && ads->is_initialised()) show_advert();
}

void HeartCounter::onsoResult(AdResult result) {
  if (result != AdResult::finished) return;
  f_heartcount(kAdvertHearts, kAdvertFirstStep, 1);
  if (on_reward) on_reward();
}

bool HeartCounter::step() {
  if (heartpoint > 0) {
    show_ring(true);
    f_heartplus(heartplus, kStepFrames);
    return false;
  }
  show_ring(false);
  return true;
}

// A shown count of 0 may leave, -1 may not. An advert that has not reported yet also holds the
// screen.
bool HeartCounter::may_leave() const { return heartpoint == 0 && heart >= 0 && adverts_waiting_ == 0; }

void HeartCounter::show_ring(bool on) {
  if (img_circle) img_circle->set_active(on);
}

void HeartCounter::show_advert() {
  Adverts* ads = owner_.engine().services().ads;
  if (!ads) return;
  // Raised before show(), so a callback that runs inside that call finds itself counted.
  ++adverts_waiting_;
  std::weak_ptr<HeartCounter*> self = self_;
  ads->show([self](AdResult result) {
    auto alive = self.lock();
    if (!alive) {
      log_line("hearts: an advert reported after its screen had closed; nothing granted");
      return;
    }
    HeartCounter& me = **alive;
    // Lowered for any result, since an advert broken off would otherwise keep may_leave() false.
    --me.adverts_waiting_;
    me.onsoResult(result);
  });
}

}  // namespace pv
