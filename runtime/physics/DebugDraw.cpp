/*
 * Outlines an instance's collision shapes as coloured lines. The shapes come from its live body
 * and from its still sensors, each point taken from the body's own space to room pixels. One
 * overload hands the lines to a sink the caller supplies; the other passes a sink that draws with
 * the renderer.
 */
#include "runtime/physics/DebugDraw.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "runtime/gfx/Renderer.h"
#include "runtime/physics/Body.h"
#include "runtime/physics/StillSensors.h"

namespace rt {

namespace {

using physics_units::to_pixels;

constexpr int kCircleSegments = 24;

PhysicsVec pixels(const b2Transform& xf, const b2Vec2& local) {
  const b2Vec2 p = b2Mul(xf, local);
  return {to_pixels(p.x), to_pixels(p.y)};
}

void draw_circle(const b2CircleShape& c, const b2Transform& xf, std::uint32_t rgb,
                 const DebugLineSink& line) {
  // Points lie 15 degrees apart and point 24 falls on point 0 again, so the last segment closes
  // the circle.
  auto at = [&](int i) {
    const double a = 2 * std::numbers::pi * i / kCircleSegments;
    return pixels(xf, c.m_p + b2Vec2(static_cast<float>(c.m_radius * std::cos(a)),
                                     static_cast<float>(c.m_radius * std::sin(a))));
  };
  for (int i = 0; i < kCircleSegments; ++i) line(at(i), at(i + 1), rgb);
  // A spoke from the centre, without which a circle's rotation could not be seen.
  line(pixels(xf, c.m_p), at(0), rgb);
}

void draw_polygon(const b2PolygonShape& p, const b2Transform& xf, std::uint32_t rgb,
                  const DebugLineSink& line) {
  // The remainder joins the last corner to the first: with 4 corners, 3 leads to 0.
  for (int i = 0; i < p.m_count; ++i)
    line(pixels(xf, p.m_vertices[i]), pixels(xf, p.m_vertices[(i + 1) % p.m_count]), rgb);
}

void draw_chain(const b2ChainShape& c, const b2Transform& xf, std::uint32_t rgb, const DebugLineSink& line) {
  // A closed chain repeats its first point at the end, so consecutive points cover every edge.
  for (int i = 0; i + 1 < c.m_count; ++i)
    line(pixels(xf, c.m_vertices[i]), pixels(xf, c.m_vertices[i + 1]), rgb);
}

void draw_fixture(const b2Fixture& f, std::uint32_t rgb, const DebugLineSink& line) {
  const b2Shape* shape = f.GetShape();
  const b2Transform& xf = f.GetBody()->GetTransform();
  switch (shape->GetType()) {
    case b2Shape::e_circle:
      draw_circle(*static_cast<const b2CircleShape*>(shape), xf, rgb, line);
      break;
    case b2Shape::e_polygon:
      draw_polygon(*static_cast<const b2PolygonShape*>(shape), xf, rgb, line);
      break;
    case b2Shape::e_chain:
      draw_chain(*static_cast<const b2ChainShape*>(shape), xf, rgb, line);
      break;
    // Other shapes, such as single edges, are left undrawn.
    default:
      break;
  }
}

}  // namespace

void debug_draw_shapes(const Instance& instance, std::uint32_t rgb, const DebugLineSink& line) {
  if (!line) return;
  const Body* body = instance.attachment<Body>();
  // A body whose world has gone gives null and is skipped; the still sensors are looked at either
  // way.
  if (const b2Body* b = body ? body->live() : nullptr)
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) draw_fixture(*f, rgb, line);
  if (const auto* still = instance.attachment<StillSensors>(); still && still->valid())
    for (const b2Fixture* f : still->fixtures()) draw_fixture(*f, rgb, line);
}

void debug_draw_shapes(const Instance& instance, std::uint32_t rgb) {
  Renderer* r = Renderer::of(instance.world());
  if (!r) return;
  // The sink sets the renderer's colour for each line, so the caller's is kept here and put back
  // at the end.
  const std::uint32_t before = r->colour();
  debug_draw_shapes(instance, rgb, [r](PhysicsVec from, PhysicsVec to, std::uint32_t colour) {
    r->set_colour(colour);
    r->draw_line(from.x, from.y, to.x, to.y);
  });
  r->set_colour(before);
}

}  // namespace rt
