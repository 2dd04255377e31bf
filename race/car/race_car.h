#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <vector>

#include "frame/sound/positional.h"
#include "runtime/core/Instance.h"
#include "runtime/core/Ref.h"
#include "runtime/physics/Joint.h"

namespace rt {
class World;
class Body;
class Curve;
struct View;
}  // namespace rt

namespace race {

class car_tire;

// The physics car of a race: a body on one or two sprung, motor-driven wheels, built from its
// car record. The same type serves the player (pedal, camera, listener) and the opponents
// (the speed law). A car is born locked and braked; the countdown frees it, the finish locks it
// again. Timers: 0 the stuck kick, 1 the body's ground contact running out, 2 the flip
// allowance, 3 the end of nitro. User events: 0 jump or flip, 1 nitro.
class race_car : public rt::Instance {
 public:
  // --- set or read by the race around the car ---
  nlohmann::json car_info = nlohmann::json::object();
  int driver_ind = 0;
  bool move_lock = true;
  bool AI = false;
  bool pedal_press = false;
  bool throttle = false;
  double motor_torque = 0;
  double motor_speed_forward = 0;
  double motor_speed_backwards = 0;
  double air_control_force = 0;
  double cam_clamp_x = -1;
  frame::SoundStream horn_snd;
  frame::SoundEmitter audio_emitter;    // the engine
  frame::SoundEmitter effects_emitter;  // the jump and the nitro, made on the first of them

  // --- the car's own state ---
  bool grounded = false;
  bool ground_col = false;
  bool jump_rotate = false;
  bool allow_jump_rotate = true;
  double dist_behind_player = 300;
  double dist_to_slow_down = 4 * 300;
  const rt::Curve* speed_curve = nullptr;
  rt::View* cam = nullptr;
  int cur_skin = 0;
  std::array<int, 2> spr_tire{-1, -1};
  double driver_len = 0, driver_dir = 0;
  std::vector<rt::Ref<car_tire>> whells_objects;
  std::vector<rt::Joint> whells_joints;
  std::vector<bool> whells_driven;

  static constexpr double kRighting = 0.3;
  static constexpr double kRightingInFlip = 0.15;
  static constexpr int kStuckFrames = 30;
  static constexpr int kContactFrames = 5;
  static constexpr int kJumpSound = 4;
  static constexpr int kNitroSound = 15;

  // The player's car (frame's player_car_id), or nullptr while there is none.
  static race_car* player_car(rt::World& world);

  rt::Body* body() const;
  // The stuck kick: a push up under the body and a clockwise turn, both by its mass.
  void stuck_kick();

  void on_create() override;
  void on_destroy() override;
  void on_timer(int timer) override;
  void on_step() override;
  void on_end_step() override;
  void on_room_end() override;
  void on_user(int n) override;
  // Developer build: Alt kicks every car free, Up jumps the player's car.
  void on_key_press(int key) override;
  void on_draw() override;
  void on_contact(rt::Instance& other) override;
  bool handles_contact_with(const rt::Instance& other) const override;

 protected:
  // Makes one wheel instance of the type this car uses, at (x, y), depth.
  virtual car_tire& make_tire(double x, double y, double depth);
  // Where the driver figure's animation will be stepped.
  virtual void animate_driver() {}

 private:
  void load_horn();
  void load_pictures();
  void build_body();
  void read_stats();
  void build_wheels();
  void build_wheel(const nlohmann::json& wheel, std::size_t index);
  void make_emitter();

  bool desktop() const;
  void drive_player();
  void drive_opponent();
  void set_drive(bool on, double speed);
  void push_in_air(double torque);
  void set_driven_torque(double torque);
  void play_effect(int sound);
  void right_itself();
  void follow_audio();
  void watch_stuck();
  void developer_keys();
  void jump_or_flip();
  void nitro();
  void end_nitro();
  double seconds(double s) const;

  std::vector<double> spins_;  // follow_audio's, kept for its storage: it runs every step
};

}  // namespace race
