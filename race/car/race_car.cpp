/*
 * Builds a car from its JSON record and runs it. The body comes before the wheels because the
 * joints tie them to it, and the stats come in between because the joints take the torque. Each
 * step then sets the joint motors, rights the body and feeds the engine sound, using the grounded
 * flag gathered at an earlier end step. Timers 0 to 3 run the stuck kick, the end of a body
 * contact, the next allowed flip and the end of nitro. whells_objects, whells_driven and
 * whells_joints share one index per wheel.
 */
#include "race/car/race_car.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "frame/draw/image_cache.h"
#include "frame/logging.h"
#include "frame/sound/positional.h"
#include "race/RaceState.h"
#include "race/car/car_camera.h"
#include "race/car/car_ground.h"
#include "race/car/car_stat.h"
#include "race/car/car_tire.h"
#include "race/car/engine_pitch.h"
#include "race/car/opponent_speed_curve.h"
#include "race/car/opponent_speed_law.h"
#include "race/car/player_progress.h"
#include "runtime/core/Keys.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"
#include "runtime/storage/StoragePaths.h"

namespace race {

using nlohmann::json;

namespace {

// A missing key gives a shared null value, so lookups can be chained down a damaged record.
// Otherwise the reference points into the record and is good only as long as the record stays
// unchanged.
const json& member(const json& record, const char* key) {
  static const json none;
  if (!record.is_object()) return none;
  auto it = record.find(key);
  return it != record.end() ? *it : none;
}

}  // namespace

rt::Body* race_car::body() const { return rt::body_of(*this); }

// Gives frames: 2 seconds at 60 frames a second are 120.
double race_car::seconds(double s) const { return s * world().fps(); }

// --- spawn ---

void race_car::on_create() {
  move_lock = true;
  AI = false;
  pedal_press = false;
  throttle = false;
  grounded = false;
  ground_col = false;
  jump_rotate = false;
  allow_jump_rotate = true;
  cam_clamp_x = -1;
  cam = &world().view();
  speed_curve = &opponent_speed_curve(world());
  load_horn();
  load_pictures();
  const json& seat = member(car_info, "driver_pos");
  // A seat list that is missing or too short for driver_ind leaves driver_len and driver_dir
  // untouched.
  if (seat.is_array() && driver_ind >= 0 && static_cast<std::size_t>(driver_ind) < seat.size()) {
    driver_len = record_number(seat[driver_ind], "len");
    driver_dir = record_number(seat[driver_ind], "dir");
  }
  build_body();
  read_stats();
  build_wheels();
  make_emitter();
}

void race_car::load_horn() {
  const auto& paths = world().state<rt::StoragePaths>();
  std::string file = "sounds/horn/" + std::to_string(world().state<RaceState>().car_index) + ".ogg";
  auto found = paths.data_file(file);
  std::error_code ec;
  // A car without a horn of its own number takes horn 0. The error code keeps a failing file check
  // from throwing; it then counts as not found.
  if (!found || !std::filesystem::exists(*found, ec)) file = "sounds/horn/0.ogg";
  horn_snd = frame::SoundStream(world(), file);
}

void race_car::load_pictures() {
  cur_skin = 0;
  const json& skins = member(car_info, "skins");
  // One branch is a temporary, so skin is a copy kept alive by the reference, not a link into
  // car_info.
  const json& skin = skins.is_array() && !skins.empty() ? skins[0] : json();
  const std::string body_path = member(skin, "body").is_string() ? member(skin, "body").get<std::string>() : "";
  const std::string wheel_path = member(skin, "wheels").is_string() ? member(skin, "wheels").get<std::string>() : "";
  sprite_index = frame::loadSprite(world(), body_path, "spr_body_" + body_path);
  const int wheel = frame::loadSprite(world(), wheel_path, "spr_wheel_" + wheel_path);
  spr_tire = {wheel, wheel};
  image_speed = 0;
}

void race_car::build_body() {
  const json& f = member(car_info, "fixture");
  rt::FixtureDef def;
  def.set_polygon();
  def.density = record_number(f, "density", 1);
  def.restitution = record_number(f, "restitution");
  // An opponent's body gets -1 whatever its record says, the same group as its wheels get in
  // create_tire.
  def.group = driver_ind > 0 ? -1 : static_cast<int>(record_number(f, "collision_group"));
  def.linear_damping = record_number(f, "linear_damping");
  def.angular_damping = record_number(f, "angular_damping");
  def.friction = record_number(f, "_friction");
  const json& shape = member(f, "shape");
  for (const json& p : shape.is_array() ? shape : json::array()) {
    const bool pair = p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number();
    // The first bad point ends the shape; the points before it stay in the definition that is
    // handed to bind_fixture.
    if (!pair || !def.add_point(p[0].get<double>(), p[1].get<double>())) {
      frame::ssd(world(), "car body shape: " + (pair ? def.error() : std::string("a point is not two numbers")));
      break;
    }
  }
  rt::bind_fixture(*this, def);
}

void race_car::read_stats() {
  // The backward speed grows with the forward speed's level, not its own.
  json backwards = member(car_info, "motor_speed_backwards");
  // With a base of -10, a level_step of -2 and a forward level of 5, the backward speed is -20,
  // whatever level its own record held.
  if (backwards.is_object()) backwards["level"] = record_number(member(car_info, "motor_speed_forward"), "level");
  if (car_info.is_object()) car_info["motor_speed_backwards"] = backwards;
  // An opponent's torque is a spawn value, so it has to be read during creation, before the next
  // car's values replace it.
  motor_torque = driver_ind > 0 ? world().state<RaceState>().enemy_torque
                                : car_stat_value(member(car_info, "motor_torque"));
  motor_speed_forward = car_stat_value(member(car_info, "motor_speed_forward"));
  motor_speed_backwards = car_stat_value(backwards);
  air_control_force = car_stat_value(member(car_info, "air_control_force"));
}

void race_car::build_wheels() {
  const json& wheels = member(car_info, "whells");
  if (!wheels.is_array()) return;
  // The size of spr_tire caps the wheels, which keeps spr_tire[index] in range; further wheels in
  // the record are ignored.
  for (std::size_t i = 0; i < wheels.size() && i < spr_tire.size(); ++i) build_wheel(wheels[i], i);
}

car_tire& race_car::make_tire(double at_x, double at_y, double at_depth) {
  return world().create<car_tire>(at_x, at_y, at_depth);
}

void race_car::build_wheel(const json& w, std::size_t index) {
  const json& pos = member(w, "pos");
  const bool placed = pos.is_array() && pos.size() >= 2 && pos[0].is_number() && pos[1].is_number();
  // The record's position is an offset from the car's; without a usable one the wheel sits at the
  // car's own position.
  const double wx = x + (placed ? pos[0].get<double>() : 0);
  const double wy = y + (placed ? pos[1].get<double>() : 0);
  car_tire& tire = make_tire(wx, wy, depth - 1);
  // Set after creation because car_tire::on_create clears car_id.
  tire.car_id = this;
  tire.initial_ang_damp = record_number(w, "angular_damp");
  tire.sprite_index = spr_tire[index];
  tire.image_speed = 0;
  tire.create_tire(record_number(w, "radius", 20), record_number(w, "density", 1),
                   car_stat_value(member(car_info, "whell_frict")), record_number(w, "linear_damp"),
                   tire.initial_ang_damp, record_number(w, "restitution"));
  const bool driven = record_flag(w, "active");
  whells_objects.emplace_back(&tire);
  whells_driven.push_back(driven);
  rt::PhysicsWorld* physics = rt::physics_world(world());
  if (!physics || !body() || !rt::body_of(tire)) {
    // The empty joint keeps the three wheel lists the same length, so an index still means the
    // same wheel in set_driven_torque.
    whells_joints.emplace_back();
    return;
  }
  rt::WheelJointDef joint;
  joint.anchor_x = wx;
  joint.anchor_y = wy;
  // The wheel springs along the vertical axis. Its motor is on from the start, but an undriven
  // wheel has a torque limit of 0 and rolls freely, even though set_drive gives all wheels the
  // same speed.
  joint.axis_x = 0;
  joint.axis_y = 1;
  joint.motor = true;
  joint.motor_speed = 0;
  joint.max_motor_torque = driven ? motor_torque : 0;
  joint.frequency = record_number(w, "frequency", 4);
  joint.damping_ratio = record_number(w, "damping_ratio", 0.7);
  whells_joints.push_back(physics->create_wheel_joint(*this, tire, joint));
}

void race_car::make_emitter() {
  audio_emitter = frame::SoundEmitter(world());
  audio_emitter.set_position(x, y);
  audio_emitter.set_falloff(500, 1500, 1);
}

// --- lifecycle ---

void race_car::on_destroy() {
  audio_emitter.reset();
  effects_emitter.reset();
  horn_snd.reset();
  // The joints go before the wheels, so that none is still tied to a wheel being destroyed.
  for (rt::Joint& joint : whells_joints) joint.destroy();
  whells_joints.clear();
  for (auto& wheel : whells_objects)
    if (car_tire* tire = wheel.get()) tire->destroy();
  whells_objects.clear();
}

void race_car::on_room_end() { destroy(); }

void race_car::on_draw() { frame::draw_self_image(*this); }

bool race_car::handles_contact_with(const rt::Instance& other) const {
  return dynamic_cast<const car_ground*>(&other) != nullptr;
}

void race_car::on_contact(rt::Instance& other) {
  if (!dynamic_cast<const car_ground*>(&other)) return;
  ground_col = true;
  // Each ground contact restarts the timer, so ground_col drops only kContactFrames after the last
  // one and a short bounce does not clear it.
  timers[1] = kContactFrames;
}

void race_car::on_timer(int timer) {
  switch (timer) {
    case 0:
      if (ground_col) stuck_kick();
      break;
    case 1:
      ground_col = false;
      break;
    case 2:
      allow_jump_rotate = true;
      break;
    case 3:
      end_nitro();
      break;
    default:
      break;
  }
}

void race_car::on_user(int n) {
  if (n == 0) jump_or_flip();
  if (n == 1) nitro();
}

void race_car::on_end_step() {
  // One wheel on the ground is enough. The wheels lose their flags at the next begin step, so the
  // result is kept on the car for the driving code.
  grounded = std::any_of(whells_objects.begin(), whells_objects.end(), [](const rt::Ref<car_tire>& w) {
    const car_tire* tire = w.get();
    return tire && tire->grounded;
  });
  // Landing on a wheel ends the flip, which brings back the normal righting and motor speed.
  if (grounded) jump_rotate = false;
}

// --- driving ---

void race_car::on_step() {
  // A pause stops everything below, while move_lock stops only the driving: a locked car still
  // rights itself, sounds and watches for being stuck.
  if (world().state<RaceState>().pause) return;
  if (!move_lock) {
    if (AI)
      drive_opponent();
    else
      drive_player();
  }
  right_itself();
  follow_audio();
  watch_stuck();
  animate_driver();
  if (desktop()) developer_keys();
}

bool race_car::desktop() const { return world().state<rt::Launch>().os == rt::kOsDesktop; }

// Null when no instance has the stored id or it is not a race_car; callers have to test for that.
race_car* race_car::player_car(rt::World& world) {
  return dynamic_cast<race_car*>(world.find(world.state<frame::FrameState>().player_car_id));
}

void race_car::set_drive(bool on, double speed) {
  for (rt::Joint& joint : whells_joints) {
    joint.enable_motor(on);
    if (on) joint.set_motor_speed(speed);
  }
}

void race_car::push_in_air(double torque) {
  // On the ground this does nothing, so the same call can stand in every driving branch and leave
  // the wheels to move the car.
  if (rt::Body* b = body(); b && !grounded) b->apply_torque(torque);
}

void race_car::drive_player() {
  const rt::Input& input = world().input();
  // Forward is tested first: with both keys held, the car drives forwards.
  if (pedal_press || (desktop() && input.key_down(rt::key::right))) {
    push_in_air(-air_control_force);  // nose up
    set_drive(true, motor_speed_forward);
    throttle = true;
  } else if (desktop() && input.key_down(rt::key::left)) {
    push_in_air(air_control_force);
    set_drive(true, motor_speed_backwards);
    throttle = false;
  } else {
    set_drive(false, 0);  // no brake: the car rolls
    throttle = false;
  }
  // Wheels without motor torque are not driven by it.
  if (jump_rotate) set_drive(true, 3 * motor_speed_forward);
  if (cam && body()) follow_car(*cam, body()->x(), body()->y(), cam_clamp_x);
}

void race_car::drive_opponent() {
  race_car* player = player_car(world());
  rt::Body* b = body();
  // With no player to pace against, the motors and throttle keep their last setting.
  if (!player || !player->body() || !b) return;
  OpponentPace pace;
  pace.opponent_x = b->x();
  pace.player_x = player->body()->x();
  pace.motor_speed_forward = motor_speed_forward;
  pace.dist_behind_player = dist_behind_player;
  pace.dist_to_slow_down = dist_to_slow_down;
  if (const player_progress* bar = world().first<player_progress>()) pace.percent = bar->progress_percent();
  const double s = opponent_speed(pace, speed_curve ? *speed_curve : opponent_speed_curve(world()));
  push_in_air(-air_control_force);
  set_drive(true, s);  // 0 holds the wheels: the opponent brakes
  // The wheels read throttle for their dust, so a braking opponent throws none.
  throttle = s > 0;
}

// The righting acts on the accumulated rotation: a car that has turned once around is turned
// back once around.
void race_car::right_itself() {
  rt::Body* b = body();
  if (!b) return;
  const double k = jump_rotate ? kRightingInFlip : kRighting;
  // This acts like a spring: the further the body is turned from 0, the harder it is pulled back.
  // At a rotation of -360, the angular velocity gains 360 times k in the step, which is what
  // carries a flip round.
  b->set_angular_velocity(b->angular_velocity() - b->rotation() * k);
}

void race_car::follow_audio() {
  const double at_x = body() ? body()->x() : x, at_y = body() ? body()->y() : y;
  audio_emitter.set_position(at_x, at_y);
  // Only the player's car moves the listener, so the opponents' engines are heard from where the
  // player is.
  if (world().state<frame::FrameState>().player_car_id == id()) frame::set_listener(world(), at_x, at_y);
  spins_.clear();
  for (std::size_t i = 0; i < whells_objects.size(); ++i) {
    const car_tire* tire = whells_objects[i].get();
    const rt::Body* wb = tire ? rt::body_of(*tire) : nullptr;
    // Undriven wheels are left out, so a wheel that merely rolls does not raise the engine's
    // pitch.
    if (wb && whells_driven[i]) spins_.push_back(wb->angular_velocity());
  }
  audio_emitter.set_pitch(next_engine_pitch(audio_emitter.pitch(), spins_));
}

void race_car::watch_stuck() {
  if (!grounded && ground_col) {
    // Stuck means that the body touches the ground and no wheel does, as on its roof. A negative
    // timer is not running; setting it only then lets the count finish instead of starting over at
    // each step.
    if (timers[0] < 0) timers[0] = kStuckFrames;
  } else {
    timers[0] = -1;
  }
}

void race_car::stuck_kick() {
  rt::Body* b = body();
  if (!b) return;
  const double m = b->mass();
  // An impulse divided by the mass is the change in speed, so the factor m lifts light and heavy
  // cars alike. It points up, as y grows downwards, and the angular impulse adds the turn.
  b->apply_impulse(b->x(), b->y() + 10, 0, -10 * m);
  b->apply_angular_impulse(10 * m);
}

void race_car::on_key_press(int key) {
  if (!desktop()) return;
  if (key == rt::key::alt) stuck_kick();
  // The event reaches jump_or_flip through on_user. The test keeps opponents from jumping along
  // with the player.
  if (key == rt::key::up && player_car(world()) == this) user_event(0);
}

void race_car::developer_keys() {
  const rt::Input& input = world().input();
  rt::Body* b = body();
  if (!b || input.key_down(rt::key::shift)) return;
  // A press shifts the velocity by 20 along one axis; without one, the same velocity is written
  // back.
  double vx = b->velocity_x(), vy = b->velocity_y();
  if (input.key_pressed(rt::key::numpad(4))) vx -= 20;
  if (input.key_pressed(rt::key::numpad(6))) vx += 20;
  if (input.key_pressed(rt::key::numpad(8))) vy -= 20;
  if (input.key_pressed(rt::key::numpad(2))) vy += 20;
  b->set_velocity(vx, vy);
}

// --- jump, flip and nitro ---

void race_car::jump_or_flip() {
  rt::Body* b = body();
  if (!b) return;
  if (grounded) {
    // The jump adds to the current velocity, so the car keeps its running speed.
    b->set_velocity(b->velocity_x() + 2, b->velocity_y() - 10);
    play_effect(kJumpSound);
  } else if (!jump_rotate && allow_jump_rotate) {
    // The same attitude one turn further on: the righting turns the car once round clockwise,
    // front first.
    jump_rotate = true;
    // A rotation of 15 becomes -345: the car looks the same, but right_itself now has 345 degrees
    // to bring back to 0.
    b->set_rotation(b->rotation() - 360);
    allow_jump_rotate = false;
    // The next flip needs both a landing, which clears jump_rotate, and the end of this timer, 120
    // frames at 60 a second.
    timers[2] = static_cast<int>(seconds(2));
  }
}

void race_car::set_driven_torque(double torque) {
  for (std::size_t i = 0; i < whells_joints.size(); ++i)
    if (whells_driven[i]) whells_joints[i].set_max_motor_torque(torque);
}

void race_car::nitro() {
  // The doubling starts from motor_torque, not from the current limit, so a second nitro within
  // the 2 seconds does not double it again but only restarts the timer.
  set_driven_torque(2 * motor_torque);
  play_effect(kNitroSound);
  timers[3] = static_cast<int>(seconds(2));
}

void race_car::end_nitro() { set_driven_torque(motor_torque); }

void race_car::play_effect(int sound) {
  if (world().state<frame::FrameState>().sound == 0) return;
  if (!effects_emitter) {
    effects_emitter = frame::SoundEmitter(world());
    effects_emitter.set_falloff(500, 1500, 1);
  }
  // The place is taken when the effect starts. follow_audio moves only the engine's emitter, so
  // this one stays put until the next effect.
  effects_emitter.set_position(body() ? body()->x() : x, body() ? body()->y() : y);
  effects_emitter.play(sound, false, 10);
}

}  // namespace race
