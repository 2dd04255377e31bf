#pragma once
#include <cstdint>
#include <type_traits>

#include "runtime/core/Instance.h"

namespace rt {

// The per-frame events whose base handlers do nothing. The frame loop calls them only on the
// instances whose type (or a base between it and Instance) declares its own: a race has
// hundreds of pictures and coins that never step, and a virtual call each, for each event,
// every frame, is much of the frame's cost.
namespace frame_event {
inline constexpr std::uint16_t begin_step = 1 << 0;
inline constexpr std::uint16_t step = 1 << 1;
inline constexpr std::uint16_t end_step = 1 << 2;
inline constexpr std::uint16_t draw_begin = 1 << 3;
inline constexpr std::uint16_t draw_end = 1 << 4;
inline constexpr std::uint16_t gui_draw_begin = 1 << 5;
inline constexpr std::uint16_t gui_draw = 1 << 6;
inline constexpr std::uint16_t gui_draw_end = 1 << 7;
inline constexpr std::uint16_t animation_end = 1 << 8;
inline constexpr std::uint16_t all = 0x1FF;
inline constexpr std::uint16_t always = 0;  // an event whose base handler does something
}  // namespace frame_event

// &T::on_step names Instance's own handler exactly when no class from T up declares one. A
// handler declared out of reach (not public) counts as declared.
#define HILLHOP_INHERITS_BASE_EVENT(T, event) \
  requires { requires std::is_same_v<decltype(&T::event), void (Instance::*)()>; }

template <class T>
constexpr std::uint16_t frame_events_of() {
  std::uint16_t e = 0;
  if constexpr (!HILLHOP_INHERITS_BASE_EVENT(T, on_begin_step)) e |= frame_event::begin_step;
  if constexpr (!HILLHOP_INHERITS_BASE_EVENT(T, on_step)) e |= frame_event::step;
  if constexpr (!HILLHOP_INHERITS_BASE_EVENT(T, on_end_step)) e |= frame_event::end_step;
  if constexpr (!HILLHOP_INHERITS_BASE_EVENT(T, on_draw_begin)) e |= frame_event::draw_begin;
  if constexpr (!HILLHOP_INHERITS_BASE_EVENT(T, on_draw_end)) e |= frame_event::draw_end;
  if constexpr (!HILLHOP_INHERITS_BASE_EVENT(T, on_gui_draw_begin)) e |= frame_event::gui_draw_begin;
  if constexpr (!HILLHOP_INHERITS_BASE_EVENT(T, on_gui_draw)) e |= frame_event::gui_draw;
  if constexpr (!HILLHOP_INHERITS_BASE_EVENT(T, on_gui_draw_end)) e |= frame_event::gui_draw_end;
  if constexpr (!HILLHOP_INHERITS_BASE_EVENT(T, on_animation_end)) e |= frame_event::animation_end;
  return e;
}

#undef HILLHOP_INHERITS_BASE_EVENT

}  // namespace rt
