#pragma once
#include <string_view>

namespace rt {
class World;
}

namespace frame {

// A place in the room that sounds play from (a car's engine, its jump), through the game's
// backend. The holder owns it: letting go of it stops its voices. Without an audio device it
// is empty and every call does nothing.
class SoundEmitter {
 public:
  struct Place {
    double x = 0, y = 0;
    double pitch = 1;
    double reference = 1, maximum = 100000, falloff = 1;
  };

  SoundEmitter() = default;
  explicit SoundEmitter(rt::World& world);
  SoundEmitter(SoundEmitter&& other) noexcept;
  SoundEmitter& operator=(SoundEmitter&& other) noexcept;
  ~SoundEmitter();
  explicit operator bool() const { return id_ >= 0; }
  void reset();

  void set_position(double x, double y);
  void set_pitch(double pitch);
  double pitch() const { return place_.pitch; }
  void set_falloff(double reference, double maximum, double factor);
  const Place& params() const { return place_; }

  // Plays a sound here under the player's switches, as snd does: nothing while sound is off.
  // The playing voice, or kNoSound.
  long long play(int sound, bool loop = false, int priority = 0);

 private:
  rt::World* world_ = nullptr;
  int id_ = -1;
  Place place_;
};

// A clip streamed from a data file (a car's horn), played by its sound number through snd.
// The holder owns it: letting go of it stops its voices and closes the file.
class SoundStream {
 public:
  SoundStream() = default;
  SoundStream(rt::World& world, std::string_view data_path);
  SoundStream(SoundStream&& other) noexcept;
  SoundStream& operator=(SoundStream&& other) noexcept;
  ~SoundStream();
  explicit operator bool() const { return sound_ >= 0; }
  int sound() const { return sound_; }
  void reset();

 private:
  rt::World* world_ = nullptr;
  int sound_ = -1;
};

// Where the player hears from.
void set_listener(rt::World& world, double x, double y);

}  // namespace frame
