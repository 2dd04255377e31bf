#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"

namespace {

// A race-like scene: rolling terrain of 2,000 chain points, three cars on sprung, driven wheels,
// and 60 props along the road (crates resting on it, coin sensors, static ramps).
struct Terrain : rt::Instance {};
struct Prop : rt::Instance {};
struct Coin : rt::Instance {};
// Rests on the terrain; the cars go through it, as they go through a water bottle.
struct Crate : rt::Instance {
  bool handles_contact_with(const rt::Instance& o) const override { return dynamic_cast<const Terrain*>(&o); }
};
struct CarPart : rt::Instance {
  bool handles_contact_with(const rt::Instance& o) const override {
    return dynamic_cast<const Terrain*>(&o) || dynamic_cast<const Coin*>(&o);
  }
  void on_contact(rt::Instance&) override { ++contacts; }
  int contacts = 0;
};

constexpr int kChainPoints = 2000;
constexpr double kPointSpacing = 20;

double ground_y(double x) { return 500 + 60 * std::sin(x / 700) + 25 * std::sin(x / 173); }

rt::FixtureDef fixture(double density, int group) {
  rt::FixtureDef def;
  def.density = density;
  def.group = group;
  def.friction = 0.8;
  return def;
}

void build_terrain(rt::World& world) {
  auto& t = world.create<Terrain>(0, 0);
  rt::FixtureDef def = fixture(0, 1);
  def.set_chain(false);
  for (int i = 0; i < kChainPoints; ++i) def.add_point(i * kPointSpacing, ground_y(i * kPointSpacing));
  rt::bind_fixture(t, def);
}

struct Car {
  CarPart* body;
  std::vector<CarPart*> wheels;
};

Car build_car(rt::World& world, rt::PhysicsWorld& physics, double x, int group) {
  Car car{};
  const double y = ground_y(x) - 80;
  car.body = &world.create<CarPart>(x, y);
  rt::FixtureDef shape = fixture(1, group);
  shape.set_polygon();
  for (auto [px, py] : {std::pair{-70.0, 10.0}, {-60, -20}, {30, -30}, {75, -5}, {70, 15}, {-65, 20}})
    shape.add_point(px, py);
  rt::bind_fixture(*car.body, shape);
  for (double dx : {-45.0, 48.0}) {
    auto& wheel = world.create<CarPart>(x + dx, y + 30);
    rt::FixtureDef round = fixture(1, group < 0 ? -1 : 1);
    round.set_circle(20);
    rt::bind_fixture(wheel, round);
    rt::WheelJointDef jd;
    jd.anchor_x = wheel.x;
    jd.anchor_y = wheel.y;
    jd.motor = true;
    jd.motor_speed = 15;
    jd.max_motor_torque = 60;
    jd.frequency = 4;
    jd.damping_ratio = 0.7;
    physics.create_wheel_joint(*car.body, wheel, jd);
    car.wheels.push_back(&wheel);
  }
  return car;
}

void build_props(rt::World& world) {
  for (int i = 0; i < 60; ++i) {
    const double x = 1500 + i * 600;
    switch (i % 3) {
      case 0: {
        auto& crate = world.create<Crate>(x, ground_y(x) - 30);
        rt::FixtureDef def = fixture(0.1, 0);
        def.set_box(20, 20);
        rt::bind_fixture(crate, def);
        break;
      }
      case 1: {
        auto& coin = world.create<Coin>(x, ground_y(x) - 60);
        rt::FixtureDef def = fixture(0, 0);
        def.set_circle(24);
        def.sensor = true;
        rt::bind_fixture(coin, def);
        break;
      }
      default: {
        auto& ramp = world.create<Prop>(x, ground_y(x) - 10);
        rt::FixtureDef def = fixture(0, 1);
        def.set_polygon();
        for (auto [px, py] : {std::pair{-80.0, 10.0}, {80, 10}, {80, -30}}) def.add_point(px, py);
        rt::bind_fixture(ramp, def);
        break;
      }
    }
  }
}

// The scene settled on the road, and what keeps it busy while a benchmark runs.
struct Scene {
  explicit Scene(int iterations) {
    world.log().set_echo(false);
    rt::install_physics(world);
    rt::RoomDef room;
    room.id = 1;
    room.physics = true;
    room.speed = 60;
    world.add_room(room);
    world.start_in(1);
    physics = rt::physics_world(world);
    physics->set_iterations(iterations);
    build_terrain(world);
    build_props(world);
    for (int i = 0; i < 3; ++i) cars.push_back(build_car(world, *physics, 300 + 150 * i, i == 0 ? 1 : -1));
    for (int i = 0; i < 60; ++i) physics->step();  // settle on the road
  }

  // Cars near the end go back to the start, wheels and all, keeping the scene busy for as long
  // as the run lasts.
  void recycle_cars() {
    const double track_end = (kChainPoints - 50) * kPointSpacing;
    for (auto& car : cars) {
      rt::Body* b = rt::body_of(*car.body);
      if (b->x() < track_end) continue;
      const double dx = 300 - b->x(), dy = ground_y(300) - 80 - b->y();
      for (rt::Instance* part :
           {static_cast<rt::Instance*>(car.body), static_cast<rt::Instance*>(car.wheels[0]),
            static_cast<rt::Instance*>(car.wheels[1])}) {
        rt::Body* pb = rt::body_of(*part);
        pb->set_position(pb->x() + dx, pb->y() + dy);
        pb->set_velocity(0, 0);
      }
    }
  }

  rt::World world;
  rt::PhysicsWorld* physics = nullptr;
  std::vector<Car> cars;
};

void BM_RaceLikePhysicsStep(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.physics->step();
    scene.recycle_cars();
  }
  state.counters["bodies"] = static_cast<double>(scene.physics->body_count());
}
// The race sets 5 solver iterations; 8 for comparison.
BENCHMARK(BM_RaceLikePhysicsStep)->ArgName("iterations")->Arg(5)->Arg(8)->Unit(benchmark::kMicrosecond);

// The thread's own CPU time: on a loaded machine the wall clock also counts the other programs'
// turns, which land on either side at random.
double cpu_now_ns() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// That clock is slow to read (a system call): what a reading adds to the span it closes or opens,
// the median of back-to-back readings, is taken off both sides.
double cpu_clock_cost_ns() {
  std::vector<double> spans(301);
  for (double& span : spans) {
    const double t0 = cpu_now_ns();
    span = cpu_now_ns() - t0;
  }
  std::nth_element(spans.begin(), spans.begin() + spans.size() / 2, spans.end());
  return spans[spans.size() / 2];
}

// The layer's step beside the solver's own step of the same world, taken in turns so that both
// meet the same scene and the same machine load: the layer's cost is the ratio's excess over 1.
void BM_PhysicsStepBesideBareSolverStep(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  b2World& solver = scene.physics->solver();
  const float dt = 1.0f / 60;
  double layer_ns = 0, bare_ns = 0;
  for (auto _ : state) {
    const double t0 = cpu_now_ns();
    scene.physics->step();
    const double t1 = cpu_now_ns();
    solver.Step(dt, scene.physics->velocity_iterations(), scene.physics->position_iterations());
    const double t2 = cpu_now_ns();
    layer_ns += t1 - t0;
    bare_ns += t2 - t1;
    scene.recycle_cars();
  }
  const double n = static_cast<double>(state.iterations());
  const double clock_cost = cpu_clock_cost_ns();
  layer_ns -= n * clock_cost;
  bare_ns -= n * clock_cost;
  state.counters["layer_step_us"] = layer_ns / n / 1000;
  state.counters["bare_step_us"] = bare_ns / n / 1000;
  state.counters["ratio"] = bare_ns > 0 ? layer_ns / bare_ns : 0;
  state.counters["clock_read_us"] = clock_cost / 1000;
}
BENCHMARK(BM_PhysicsStepBesideBareSolverStep)->ArgName("iterations")->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
