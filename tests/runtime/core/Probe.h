/*
 * Test doubles that turn the frame loop's callbacks into lines of text, so a test can compare the
 * order of events with a plain list of strings. Instances and subsystem hooks write to one journal
 * owned by the test, which interleaves them in the order they ran. A small helper builds the room
 * a world needs before it can start.
 */
#pragma once
#include <string>
#include <vector>

#include "runtime/core/Instance.h"
#include "runtime/core/Subsystem.h"
#include "runtime/core/World.h"

namespace rt::test {

// Records every event it receives as "<tag>:<event>" into a shared journal.
class Probe : public Instance {
 public:
  // The journal may be null, in which case the probe keeps quiet and serves only as an instance to
  // count or find.
  explicit Probe(std::vector<std::string>* journal = nullptr, std::string tag = "p")
      : journal_(journal), tag_(std::move(tag)) {}

  void on_create() override { note("create"); }
  void on_destroy() override { note("destroy"); }
  void on_timer(int t) override { note("timer" + std::to_string(t)); }
  void on_begin_step() override { note("begin_step"); }
  void on_step() override { note("step"); }
  void on_end_step() override { note("end_step"); }
  void on_draw_begin() override { note("draw_begin"); }
  void on_draw() override { note("draw"); }
  void on_draw_end() override { note("draw_end"); }
  void on_gui_draw_begin() override { note("gui_draw_begin"); }
  void on_gui_draw() override { note("gui_draw"); }
  void on_gui_draw_end() override { note("gui_draw_end"); }
  void on_room_start() override { note("room_start"); }
  void on_room_end() override { note("room_end"); }
  void on_user(int n) override { note("user" + std::to_string(n)); }
  // A message without an id is noted as "?". An id that is not a string would make the JSON
  // library throw.
  void on_async(const nlohmann::json& m) override { note("async:" + m.value("id", std::string("?"))); }
  void on_key_press(int k) override { note("key_press" + std::to_string(k)); }
  void on_key_down(int k) override { note("key_down" + std::to_string(k)); }

  void note(const std::string& what) {
    if (journal_) journal_->push_back(tag_ + ":" + what);
  }
  const std::string& tag() const { return tag_; }

 private:
  // Not owned, so it must outlive every event the probe can still receive.
  std::vector<std::string>* journal_;
  std::string tag_;
};

// Marks the subsystem hooks in the same journal.
class ProbeSubsystem : public Subsystem {
 public:
  // Unlike in Probe, the journal is used without a null check, so it must be a real one.
  explicit ProbeSubsystem(std::vector<std::string>* journal) : journal_(journal) {}
  void after_step(World&) override { journal_->push_back("sys:physics"); }
  void animate(World&) override { journal_->push_back("sys:animate"); }
  void present(World&) override { journal_->push_back("sys:present"); }

 private:
  std::vector<std::string>* journal_;
};

inline RoomDef room(int id, std::string name = "rm") {
  RoomDef r;
  r.id = id;
  r.name = std::move(name);
  return r;
}

}  // namespace rt::test
