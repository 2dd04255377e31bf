#include "runtime/core/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <nlohmann/json.hpp>

#include "runtime/core/Check.h"

namespace rt {

struct World::PendingAsync {
  nlohmann::json message;
  std::uint64_t due_frame;
};

World::World(std::uint64_t seed) : random_(seed) {}

World::~World() {
  // Instances go before the subsystems whose resources they may hold.
  instances_.clear();
  by_id_.clear();
}

void World::adopt(std::unique_ptr<Instance> inst, double x, double y, double depth) {
  inst->world_ = this;
  inst->id_ = next_id_++;
  inst->x = inst->xstart = inst->xprevious = x;
  inst->y = inst->ystart = inst->yprevious = y;
  inst->depth = depth;
  by_id_[inst->id_] = inst.get();
  draw_order_new_.push_back(inst.get());
  if (has_handler(*inst, frame_event::step)) steppers_.push_back(inst.get());
  if (has_handler(*inst, frame_event::end_step)) end_steppers_.push_back(inst.get());
  instances_.push_back(std::move(inst));
}

void World::forget(Instance& inst) {
  by_id_.erase(inst.id_);
  ++dead_;
  ++destroyed_;
  draw_order_has_dead_ = true;
}

void World::note_one_only(std::type_index type, Instance& inst) {
  // The first stays the one the index answers with; the game goes on with both in Release.
  if (RT_CHECK(!live_one_only(type), &log_, "a second instance of a one-only type is made"))
    one_only_[type] = inst.id();
}

Instance* World::live_one_only(std::type_index type) const {
  auto it = one_only_.find(type);
  Instance* one = it == one_only_.end() ? nullptr : find(it->second);
  return one && one->alive() ? one : nullptr;
}

Instance* World::find(InstanceId id) const {
  auto it = by_id_.find(id);
  return it == by_id_.end() ? nullptr : it->second;
}

void World::compact() {
  assert(iterating_ == 0 && "compact during iteration");
  // Every death goes through forget(): with none since the last time there is nothing to drop.
  if (dead_ == 0) return;
  dead_ = 0;
  auto dead = [](const std::unique_ptr<Instance>& p) { return !p->alive(); };
  // The lists first, while the dead can still be asked; the type lists' scanned prefixes shrink
  // by the dead in them.
  drop_dead_from_orders();
  const std::size_t n = instances_.size();
  alive_before_.assign(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) alive_before_[i + 1] = alive_before_[i] + (instances_[i]->alive() ? 1 : 0);
  for (auto& [tag, list] : type_lists_) {
    std::erase_if(list.members, [](const Member& m) { return !m.instance->alive(); });
    list.scanned = alive_before_[list.scanned];
  }
  std::erase_if(instances_, dead);
}

void World::drop_dead_from_orders() {
  auto dead = [](const Instance* p) { return !p->alive(); };
  std::erase_if(draw_order_, dead);
  std::erase_if(draw_order_new_, dead);
  std::erase_if(steppers_, dead);
  std::erase_if(end_steppers_, dead);
  draw_order_has_dead_ = false;
}

// --- rooms ---

void World::add_room(RoomDef room) {
  int id = room.id;
  rooms_[id] = std::move(room);
}

const RoomDef* World::room_def(int id) const {
  auto it = rooms_.find(id);
  return it == rooms_.end() ? nullptr : &it->second;
}

void World::start_in(int room) { change_room(room); }

void World::goto_room(int room) {
  if (!room_def(room)) {
    log_.line("room_goto: no room " + std::to_string(room));
    return;
  }
  pending_room_ = room;
}

void World::restart_room() { pending_room_ = room_; }

void World::change_room(int room) {
  const RoomDef* def = room_def(room);
  if (!def) {
    log_.line("room_goto: no room " + std::to_string(room));
    return;
  }
  if (room_ >= 0) {
    for_each_alive([](Instance& i) { i.on_room_end(); });
    // Leaving instances get no destroy handler; their destructors free what they own.
    for (auto& p : instances_) {
      if (p->alive() && !p->persistent) {
        p->alive_ = false;
        forget(*p);
      }
    }
    compact();
    for (auto& s : subsystems_) s->room_left(*this);
  }
  room_ = room;
  enter_room(*def);
}

void World::enter_room(const RoomDef& def) {
  if (def.speed > 0) fps_ = def.speed;
  for (auto& s : subsystems_) s->room_entering(*this, def);
  for (const auto& p : def.placed) p.make(*this, p.x, p.y, p.depth);
  if (def.creation) def.creation(*this);
  for_each_alive([](Instance& i) { i.on_room_start(); });
}

// --- async ---

void World::post_async(nlohmann::json message, int delay_frames) {
  async_.push_back({std::move(message), frame_ + static_cast<std::uint64_t>(std::max(0, delay_frames))});
}

void World::deliver_async() {
  if (async_.empty()) return;
  std::vector<PendingAsync> due;
  std::vector<PendingAsync> later;
  for (auto& a : async_) (a.due_frame <= frame_ ? due : later).push_back(std::move(a));
  async_ = std::move(later);
  for (const auto& a : due) for_each_alive([&](Instance& i) { i.on_async(a.message); });
}

// --- the frame ---

void World::run_timers() {
  for_each_alive([](Instance& inst) {
    // Most instances have no timer running: one pass over all twelve tells. 0 - left has its
    // top bit set for every running timer (and for none stopped or at 0), and the pass is a
    // few vector operations with no branch.
    unsigned running = 0;
    for (int left : inst.timers) running |= 0u - static_cast<unsigned>(left);
    if ((running >> 31) == 0) return;
    for (int t = 0; t < kTimerCount && inst.alive(); ++t) {
      int& left = inst.timers[t];
      if (left > 0 && --left == 0) {
        left = -1;  // the handler may set it again
        inst.on_timer(t);
      }
    }
  });
}

void World::run_key_events() {
  // Most frames have no key pressed or held: one look at the key sets tells.
  if (!input_.any_key_pressed() && !input_.any_key_down()) return;
  for (int k = 0; k < key::count; ++k) {
    if (input_.key_pressed(k)) for_each_alive([k](Instance& i) { i.on_key_press(k); });
    if (input_.key_down(k)) for_each_alive([k](Instance& i) { i.on_key_down(k); });
  }
}

namespace {

bool in_front(const Instance* a, const Instance* b) {
  return a->depth != b->depth ? a->depth > b->depth : a->id() < b->id();
}

}  // namespace

void World::merge_new_into_draw_order() {
  std::erase_if(draw_order_new_, [](const Instance* p) { return !p->alive(); });
  if (draw_order_new_.empty()) return;
  std::sort(draw_order_new_.begin(), draw_order_new_.end(), in_front);
  draw_scratch_.resize(draw_order_.size() + draw_order_new_.size());
  // Merged as they are: what a changed depth has put out of order is sorted afterwards.
  std::merge(draw_order_.begin(), draw_order_.end(), draw_order_new_.begin(), draw_order_new_.end(),
             draw_scratch_.begin(), in_front);
  draw_order_.swap(draw_scratch_);
  draw_order_new_.clear();
}

const std::vector<Instance*>& World::draw_order() {
  if (draw_order_has_dead_) {
    std::erase_if(draw_order_, [](const Instance* p) { return !p->alive(); });
    draw_order_has_dead_ = false;
  }
  merge_new_into_draw_order();
  if (!std::is_sorted(draw_order_.begin(), draw_order_.end(), in_front))
    std::sort(draw_order_.begin(), draw_order_.end(), in_front);
  return draw_order_;
}

void World::run_draw() {
  // The order is fixed for the whole draw; instances destroyed while drawing are skipped.
  draw_pass_ = draw_order();
  const std::vector<Instance*>& order = draw_pass_;
  IterationGuard guard(*this);
  auto pass = [&](void (Instance::*event)(), std::uint16_t handled) {
    for (Instance* i : order)
      if (i->alive() && i->visible && (handled == frame_event::always || has_handler(*i, handled))) (i->*event)();
  };
  for (auto& s : subsystems_) s->draw_begin(*this);
  pass(&Instance::on_draw_begin, frame_event::draw_begin);
  pass(&Instance::on_draw, frame_event::always);  // its base handler draws the instance
  pass(&Instance::on_draw_end, frame_event::draw_end);
  for (auto& s : subsystems_) s->gui_begin(*this);
  pass(&Instance::on_gui_draw_begin, frame_event::gui_draw_begin);
  pass(&Instance::on_gui_draw, frame_event::gui_draw);
  pass(&Instance::on_gui_draw_end, frame_event::gui_draw_end);
  for (auto& s : subsystems_) s->present(*this);
}

int World::SpriteFramesMemo::frames(AnimationSource& source, int sprite) {
  Slot& slot = slots[static_cast<unsigned>(sprite) % kSlots];
  if (slot.sprite != sprite) slot = {sprite, source.sprite_frames(sprite)};
  return slot.frames;
}

void World::animate_sprites() {
  if (!animation_) return;
  // Many instances share a few sprites (a track's coins): their frame counts are asked once a
  // walk, and asked again after any handler, which might change them.
  SpriteFramesMemo memo;
  for_each_alive([&](Instance& inst) {
    if (inst.sprite_index < 0) return;
    if (animation_->animate_own(inst)) {
      memo.clear();
      return;
    }
    const int frames = memo.frames(*animation_, inst.sprite_index);
    if (frames <= 0) return;
    inst.image_index += inst.image_speed;
    if (inst.image_index >= frames || inst.image_index < 0) {
      // A step may pass more than the whole strip; the index stays one of its frames. Just past
      // the end (a still picture ends every frame), the difference is what fmod gives, exactly.
      if (inst.image_index < 2.0 * frames && inst.image_index >= frames)
        inst.image_index -= frames;
      else
        inst.image_index = std::fmod(inst.image_index, frames);
      if (inst.image_index < 0) inst.image_index += frames;
      if (has_handler(inst, frame_event::animation_end)) {
        inst.on_animation_end();
        memo.clear();
      }
    }
  });
}

void World::run_frame() {
  if (room_ < 0 || ended_) return;
  for (auto& s : subsystems_) s->frame_begin(*this);
  deliver_async();
  input_.begin_frame(view_);
  for_each_alive([](Instance& i) {
    i.xprevious = i.x;
    i.yprevious = i.y;
    if (has_handler(i, frame_event::begin_step)) i.on_begin_step();
  });
  run_timers();
  run_key_events();
  for_each_alive_in(steppers_, [](Instance& i) { i.on_step(); });
  for (auto& s : subsystems_) s->after_step(*this);
  for_each_alive_in(end_steppers_, [](Instance& i) { i.on_end_step(); });
  animate_sprites();
  for (auto& s : subsystems_) s->animate(*this);
  run_draw();
  for (auto& s : subsystems_) s->frame_end(*this);
  input_.end_frame();
  compact();
  ++frame_;
  if (pending_room_) {
    int next = *pending_room_;
    pending_room_.reset();
    change_room(next);
  }
}

}  // namespace rt
