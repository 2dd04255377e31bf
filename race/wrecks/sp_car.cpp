/*
 * Runs a parked car through its two states, intact and wrecked. Timer 0 leads to init, and
 * init_from_record settles the picture, binds the intact polygons and turns the body. A wheel's
 * touch goes to wreck, which acts once: it pays, swaps the shapes, throws the pieces and spends
 * the particle emitter made at creation. The picture name ties it together, since it selects the
 * polygons and, through its number, the debris list.
 */
#include "race/wrecks/sp_car.h"

#include <map>

#include "frame/draw/draw.h"
#include "frame/sound/sound.h"
#include "frame/view/sprite_geometry.h"
#include "menus/coins/coin.h"
#include "menus/common/Progress.h"
#include "race/RaceState.h"
#include "race/map/MapValues.h"
#include "race/props/PropTally.h"
#include "race/props/phy_particle.h"
#include "race/wrecks/car_particles.h"
#include "runtime/core/World.h"
#include "runtime/particles/Particles.h"
#include "runtime/physics/Physics.h"

namespace race {

namespace {

using Polygon = std::vector<std::pair<double, double>>;

struct CarPicture {
  int number;  // the picture's number, which keys its debris list
  // Each polygon becomes a fixture of its own, so one outline may be made of several. The points
  // are measured from the picture's centre, and attach works out the shift to the sprite's origin.
  std::vector<Polygon> intact, wrecked;
};

constexpr const char* kDefaultPicture = "spr_orange_car_destroy_full";

const CarPicture* car_picture(const std::string& name) {
  // The table is built on the first call and never changes, so the pointers handed out stay good.
  static const std::map<std::string, CarPicture, std::less<>> kPictures = {
      {"spr_orange_car_destroy_full",
       {77,
        {{{-48, -23}, {-24, -67}, {81, -68}, {142, -4}},
         {{-145, -20}, {-48, -23}, {142, -4}, {144, 33}, {97, 66}, {-102, 65}, {-156, 33}}},
        {{{-51, 23}, {-27, 6}, {16, 12}},
         {{-51, 23}, {16, 12}, {67, 10}, {-85, 29}},
         {{-85, 29}, {67, 10}, {94, 7}, {147, 32}, {147, 52}},
         {{-150, 25}, {-129, 18}, {-85, 29}},
         {{-150, 25}, {-85, 29}, {147, 52}, {123, 66}, {-165, 65}}}}},
      {"spr_purple_car_full",
       {53,
        {{{-89, -31}, {124, -32}, {127, 39}, {69, 60}, {-143, 60}}},
        {{{-125, 62}, {-97, 0}, {113, -2}, {113, 62}}}}},
  };
  const auto it = kPictures.find(name);
  return it == kPictures.end() ? nullptr : &it->second;
}

rt::FixtureDef car_shape(const Polygon& polygon) {
  rt::FixtureDef def;
  def.set_polygon();
  for (auto [px, py] : polygon) def.add_point(px, py);
  def.density = 0;
  def.friction = 0.2;
  def.linear_damping = 0.1;
  def.angular_damping = 0.1;
  def.restitution = 0.1;
  def.group = 1;
  return def;
}

}  // namespace

void sp_car::on_create() {
  bound_fix_list.clear();
  const auto& race = world().state<RaceState>();
  rt::Particles* particles = rt::Particles::of(world());
  // Without a live particle system the car simply has no emitter, marked by -1, and later skips
  // its smoke.
  part_emitter = particles && particles->system_exists(race.ps) ? particles->create_emitter(race.ps) : -1;
  image_speed = 0;
  image_index = 0;
  wrecked_ = false;
  timers[0] = 1;
  inited = 0;
}

void sp_car::on_timer(int timer) {
  if (timer == 0) init();
}

bool sp_car::init_from_record() {
  // A record that is no object counts as an empty one, so the car still appears with the default
  // picture instead of being destroyed.
  const nlohmann::json record = data.is_object() ? data : nlohmann::json::object();
  const auto named = record.find("sprite");
  picture_ = named != record.end() && named->is_string() ? named->get<std::string>() : kDefaultPicture;
  // After this fallback picture_ surely names an entry of the table. attach and shed_pieces rely
  // on that, as they use the result of car_picture without testing it.
  if (!car_picture(picture_)) {
    world().log().line("parked car: no picture " + picture_ + "; parked as the orange car");
    picture_ = kDefaultPicture;
  }
  // The sprite has to be set before attach, which reads the size and origin of the current
  // picture.
  sprite_index = frame::sprite_named(world(), picture_);
  image_index = 0;
  attach(true);
  const auto angle = map_number(record.value("angle", nlohmann::json()));
  // The sign is turned round between record and body: an angle of 30 becomes a rotation of -30.
  if (rt::Body* body = rt::body_of(*this); body && angle) body->set_rotation(-*angle);
  return true;
}

void sp_car::attach(bool intact) {
  double sx = 0, sy = 0;
  if (const auto info = frame::image_info(world(), sprite_index)) {
    // This is the distance from the sprite's origin to its centre. A picture 300 wide with its
    // origin at 100 gives 150 - 100 = 50, and a centred origin gives 0. When the picture's size is
    // unknown both shifts stay 0.
    sx = info->width / 2.0 - info->xorig;
    sy = info->height / 2.0 - info->yorig;
  }
  const CarPicture& pic = *car_picture(picture_);
  for (const Polygon& polygon : intact ? pic.intact : pic.wrecked) {
    const rt::FixtureId id = rt::bind_fixture(*this, car_shape(polygon), sx, sy);
    // Only the intact shapes are remembered, because wreck has to remove them; the wrecked ones
    // are not tracked here.
    if (intact && id != rt::kNoFixture) bound_fix_list.push_back(id);
  }
}

void sp_car::touched_by(player_tire& /*tire*/) { wreck(); }

void sp_car::wreck() {
  // on_create leaves inited at 0, so a touch before the car is set up neither pays nor breaks it.
  // The wrecked test keeps further touches from paying again.
  if (wrecked() || inited != 1) return;
  rt::World& w = world();
  menus::add_money(w, kCoins);
  w.create<menus::coin>(x, y, -100);
  wrecked_ = true;
  image_index = 1;
  // The intact shapes go before attach(false) adds the wrecked ones, so the body does not carry
  // both sets.
  for (rt::FixtureId id : bound_fix_list) rt::remove_fixture(*this, id);
  bound_fix_list.clear();
  shed_pieces();
  attach(false);
  puff_smoke();
  frame::snd(w, kWreckSound);
  ++w.state<PropTally>().wrecks;
}

void sp_car::shed_pieces() {
  rt::World& w = world();
  for (const PieceRow& row : get_car_particles(car_picture(picture_)->number)) {
    // The debris picture is found by a name built from the row: sprite 102 looks up
    // "spr_debris_102".
    const int sprite = frame::sprite_named(w, "spr_debris_" + std::to_string(row.sprite));
    auto& piece = phy_particle::make(w, sprite, x + row.dx, y + row.dy, depth - 1, phy_particle::Fit::smaller_side,
                                     kPieceDensity, row.rotation);
    // Drawing both numbers into variables fixes their order, x before y. As arguments of one call
    // they could be drawn in either order, which would change what a given random sequence
    // produces.
    const double push_x = w.random().range(-0.2, 0.2), push_y = w.random().range(-0.2, 0.2);
    piece.push(push_x, push_y);
  }
}

// The smoke fills the picture's rectangle about the car's position, then the emitter goes.
void sp_car::puff_smoke() {
  const auto& race = world().state<RaceState>();
  rt::Particles* particles = rt::Particles::of(world());
  const auto info = frame::image_info(world(), sprite_index);
  if (particles && info && particles->emitter_exists(race.ps, part_emitter) &&
      particles->type_exists(race.sp_car_smoke)) {
    const double hw = info->width / 2.0, hh = info->height / 2.0;
    // A picture 300 wide on a car at x 1000 fills from 850 to 1150.
    particles->set_region(race.ps, part_emitter, x - hw, x + hw, y - hh, y + hh);
    particles->emitter_burst(race.ps, part_emitter, race.sp_car_smoke, kSmokeCount);
  }
  // This runs even when no smoke could be made, so a wrecked car never holds on to its emitter.
  release_emitter();
}

void sp_car::release_emitter() {
  rt::Particles* particles = rt::Particles::of(world());
  const int ps = world().state<RaceState>().ps;
  if (particles && part_emitter >= 0 && particles->emitter_exists(ps, part_emitter))
    particles->destroy_emitter(ps, part_emitter);
  // Both puff_smoke and on_destroy come here; with the id back at -1 the second call does nothing.
  part_emitter = -1;
}

void sp_car::on_room_end() { destroy(); }

void sp_car::on_destroy() {
  bound_fix_list.clear();
  release_emitter();
}

void sp_car::on_draw() {
  frame::draw_sprite_ext(world(), sprite_index, wrecked_ ? 1 : 0, x, y, image_xscale, image_yscale, image_angle,
                         image_blend, image_alpha);
}

}  // namespace race
