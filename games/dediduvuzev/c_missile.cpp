/*
 * Runs one missile in flight, from the moment its object name fixes its kind until its blast. Each
 * update drifts it with the wind, lays the trail and watches for an end: the floor, a countdown
 * started by touching a tank, or too long at rest. A second press turns a laser into a beam at
 * once or makes a split shot release pieces, which are missiles themselves. These endings meet in
 * f_destroy, which deals damage, shows the blast and, when p is not negative, hands control back
 * to the shooter's controller. The exploded_ flag keeps that from happening twice.
 */
#include "games/dediduvuzev/c_missile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "games/dediduvuzev/BlastDamage.h"
#include "games/dediduvuzev/DuelTemplates.h"
#include "games/dediduvuzev/MissileKind.h"
#include "games/dediduvuzev/c_cam_dediduvuzev.h"
#include "games/dediduvuzev/c_game_dediduvuzev.h"
#include "platform/engine/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "kit/handoff/PlayMode.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

constexpr char kFolder[] = "prefab/dediduvuzev/";
constexpr float kLaserSky = 1000;
constexpr int kTrailEvery = 2;         // frames between two pieces of a path
constexpr float kTrailMinLength = 4;   // a piece shorter than this waits for the next
// The blast's glow is drawn for this reach and grows with larger ones; a smaller reach (the
// double-power shot's) still glows a tank across.
constexpr float kGlowReach = 105;
// Each player's shots and their marks: player 1 blue, player 2 orange.
constexpr Color kShooterColours[2] = {{0.3f, 0.62f, 1, 0.9f}, {1, 0.5f, 0.2f, 0.9f}};

// Null when the object is missing or carries no controller, so callers test the result.
c_game_dediduvuzev* controller(Behaviour& b, int n) {
  SceneObject* g = b.find("g_" + std::to_string(n));
  return g ? g->get<c_game_dediduvuzev>() : nullptr;
}

c_cam_dediduvuzev* camera(Behaviour& b, int n) {
  SceneObject* c = b.find("cam" + std::to_string(n));
  return c ? c->get<c_cam_dediduvuzev>() : nullptr;
}

// Distance in the field's y-z plane; a sideways offset in x does not reduce damage.
float plane_distance(const Vec3& a, const Vec3& b) { return std::hypot(a.y - b.y, a.z - b.z); }

}  // namespace

c_missile::c_missile() {
  field("n", n);
  field("tank", tank);
  field("power", power);
  field("range", range);
  field("p", p);
  field("inx", inx);
  field("fl_wind", fl_wind);
  field("in_gametype", in_gametype);
  field("bo_power2", bo_power2);
  field("in_shooter", in_shooter);
  field("in_rest", in_rest);
}

// The kind comes from the object's name, so the name must be right before this runs; power and
// range follow from it.
void c_missile::awake() {
  in_gametype = prefs().get_int(keys::gametype);
  tank = {find("tank0"), find("tank1")};
  inx = MissileKind::from_name(object().name);
  const MissileKind& k = MissileKind::of(inx);
  power = k.power;
  range = k.range;
}

// k must be 0 or 1. The tanks are looked up once in awake, so one removed since then has to be
// filtered out here.
SceneObject* c_missile::live_tank(int k) const {
  SceneObject* t = tank[k];
  return t && !t->removed() ? t : nullptr;
}

void c_missile::update() {
  if (exploded_) return;
  Vec3& at = object().position;
  if (at.y < floor_y) {
    f_destroy();
    return;
  }
  // Zero means no countdown is running. on_trigger sets n to tank_delay, and the blast comes in
  // the update that brings it down to 0.
  if (n > 0 && --n == 0) {
    f_destroy();
    return;
  }
  // The wind shifts the position directly and leaves the body's velocity alone, so drift does not
  // count as movement in the rest test below.
  at.z += fl_wind;
  lay_trail();
  // A missile with nothing left to do (held still, never touching anything) gives up, so the
  // turn always passes.
  const RigidBody* body = object().body ? &*object().body : nullptr;
  bool resting = !body || body->kinematic || body->velocity.length() < rest_speed;
  in_rest = resting ? in_rest + 1 : 0;
  if (in_rest >= rest_limit) {
    f_destroy();
    return;
  }
  computer_second_press();
}

void c_missile::lay_trail() {
  if (in_shooter < 0 || in_shooter > 1) return;
  Vec3 now = object().world_position();
  if (!trail_started_) {
    trail_started_ = true;
    trail_from_ = now;
    return;
  }
  // The counter is reset only once a piece is long enough, so after a short one the length is
  // tried again every frame, still measured from the last piece's end.
  if (++trail_n_ < kTrailEvery) return;
  float dy = now.y - trail_from_.y, dz = now.z - trail_from_.z;
  float length = std::hypot(dy, dz);
  if (length < kTrailMinLength) return;
  trail_n_ = 0;
  // A piece lies along the flight in the field's plane: its own z turned onto (dy, dz).
  Vec3 mid{now.x, (now.y + trail_from_.y) / 2, (now.z + trail_from_.z) / 2};
  // Climbing 5 while moving 5 along z gives a pitch of -45 and a length of about 7.1, drawn as
  // 13.1 with the overlap.
  float pitch = -std::atan2(dy, dz) * 180 / std::numbers::pi_v<float>;
  if (SceneObject* piece = engine().instantiate(std::string(kFolder) + "trail_piece", mid, {pitch, 0, 0})) {
    piece->scale = {1, 1, length + 6};  // a little overlap keeps the line whole at the bends
    if (piece->material) piece->material->color = kShooterColours[in_shooter];
  }
  trail_from_ = now;
}

void c_missile::show_landing(const Vec3& at) {
  // A range of 210 doubles the glow; a range of 50 is raised to 105 and leaves it at its normal
  // size.
  if (SceneObject* glow = engine().instantiate(std::string(kFolder) + "blast", at, {})) glow->scale *= std::max(range, kGlowReach) / kGlowReach;
  if (in_shooter < 0 || in_shooter > 1 || p < 0) return;  // a split's pieces leave no mark of their own
  std::string name = "landing" + std::to_string(in_shooter);
  if (SceneObject* old = find(name)) engine().destroy(old);
  if (SceneObject* mark = engine().instantiate(std::string(kFolder) + "landing", at, {})) {
    mark->name = name;
    if (SceneObject* m = mark->find("mark"); m && m->material) m->material->color = kShooterColours[in_shooter];
  }
}

void c_missile::computer_second_press() {
  if (in_gametype != modes::single_mission || p != 1 || bo_power2) return;
  SceneObject* t0 = live_tank(0);
  if (!t0) return;
  Vec3 me = object().world_position(), target = t0->world_position();
  if (inx == MissileKind::split3 || inx == MissileKind::split5) {
    // Height is left out, so the split comes once the missile is near the tank along the ground,
    // however high it flies.
    if (std::hypot(me.x - target.x, me.z - target.z) < computer_split_distance) f_power2();
  } else if (inx == MissileKind::laser && me.z <= target.z) {
    f_power2();
  }
}

void c_missile::on_trigger(SceneObject& other) {
  if (exploded_) return;
  if (other.name.find("tank_bg") != std::string::npos) {
    play("as_exp0");
    f_destroy();
    return;
  }
  // Touching a tank does not explode the missile at once: the tank's body is released to the
  // physics and the countdown starts. Another such touch before it ends starts it over.
  if (other.tag != "my_0") return;
  play("as_exp3");
  f_cam_shake();
  if (other.body) other.body->kinematic = false;
  bool first = other.name.find('0') != std::string::npos;
  if (c_game_dediduvuzev* g = controller(*this, first ? 0 : 1)) {
    g->in_tankcine = c_game_dediduvuzev::freeze_delay;
    if (!first) g->ai_bo_move = true;
  }
  n = tank_delay;
}

void c_missile::f_power2() {
  if (exploded_) return;
  // The missile is hidden, held still and moved to the rival's height before it explodes, so
  // f_damage sees only the z difference: a missile at z 52 over a rival at z 40 hits from 12 away,
  // whatever its altitude.
  if (inx == MissileKind::laser) {
    if (object().body) object().body->kinematic = true;
    object().scale = {0, 0, 0};
    Vec3 at = object().world_position();
    SceneObject* rival = p == 0 || p == 1 ? live_tank(1 - p) : nullptr;
    float y = rival ? rival->world_position().y : at.y;
    object().set_world_position({0, y, at.z});
    const std::string line = "particle/p_line0";
    if (SceneObject* beam = engine().instantiate(line, {0, kLaserSky, at.z}, DuelTemplates::rotation_of(engine(), line)))
      beam->scale *= effect_scale;
    // The ray is centred halfway between sky and target: for y = 20 it sits at 510 and is 980
    // long.
    if (SceneObject* ray = engine().instantiate(std::string(kFolder) + "laser_beam", {0, (kLaserSky + y) / 2, at.z}, {}))
      ray->scale.y = kLaserSky - y;
    for (int k = 0; k < 2; ++k)
      if (c_cam_dediduvuzev* c = camera(*this, k)) c->f_cam2mis();
    f_cam_shake();
    bo_power2 = true;
    f_destroy();
    return;
  }
  if (inx == MissileKind::split5) f_seperate("g_fire5", 5);
  else if (inx == MissileKind::split3) f_seperate("g_fire3", 3);
  bo_power2 = true;
}

// The carrier template only supplies launch points, named like g_fire5_0 to g_fire5_4; a missing
// point just means one piece fewer. Pieces are normal missiles that inherit in_shooter, so their
// damage is still credited to the player who fired.
void c_missile::f_seperate(const std::string& name, int count) {
  Vec3 at = object().world_position();
  Vec3 rot = object().world_euler();
  if (SceneObject* puff = engine().instantiate("particle/p_exp05", at, rot)) puff->scale *= effect_scale;
  SceneObject* carrier = DuelTemplates::place(engine(), kFolder + name, at);
  if (!carrier) return;
  for (int i = 0; i < count; ++i) {
    SceneObject* point = carrier->find(name + "_" + std::to_string(i));
    if (!point) continue;
    SceneObject* piece = engine().instantiate(MissileKind::normal_template, point->world_position(), point->world_euler());
    if (!piece) continue;
    if (c_missile* m = piece->get<c_missile>()) m->in_shooter = in_shooter;
  }
}

void c_missile::f_destroy() {
  if (exploded_) return;
  // Set before anything else, so a later trigger, update or second press returns early.
  exploded_ = true;
  f_damage();
  Vec3 at = object().world_position();
  Vec3 rot = object().world_euler();
  for (const std::string& e : MissileKind::of(inx).effects)
    if (SceneObject* fx = engine().instantiate(e, at, rot)) fx->scale *= effect_scale;
  show_landing(at);
  if (p >= 0) {
    // The cameras drop their pointer to this missile before it is destroyed below.
    for (int k = 0; k < 2; ++k)
      if (c_cam_dediduvuzev* c = camera(*this, k)) c->g_mis = nullptr;
    if (c_game_dediduvuzev* g = controller(*this, p)) g->f_turn_mis();
  }
  engine().destroy(&object());
}

void c_missile::f_damage() {
  Vec3 at = object().world_position();
  for (int k = 0; k < 2; ++k) {
    SceneObject* t = live_tank(k);
    if (!t) continue;
    float d = plane_distance(at, t->world_position());
    // A tank exactly at the edge of the range takes nothing. Both tanks are tested, so a shooter
    // can hurt their own.
    if (range - d <= 0) continue;
    int points = BlastDamage::points(power, range, d);
    for (int c = 0; c < 2; ++c)
      if (c_game_dediduvuzev* g = controller(*this, c)) g->f_showinfo(g->t_info, std::to_string(points));
    if (c_game_dediduvuzev* g = controller(*this, k)) g->f_damage_from(points, in_shooter);
  }
}

void c_missile::f_cam_shake() {
  for (int k = 0; k < 2; ++k)
    if (c_cam_dediduvuzev* c = camera(*this, k)) c->f_shake(6, 50);
}

void c_missile::play(const char* sound) {
  if (SceneObject* as = find(sound)) engine().play_sound(*as);
}

}  // namespace pv
