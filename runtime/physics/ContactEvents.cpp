#include "runtime/physics/ContactEvents.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "runtime/physics/Body.h"

namespace rt {

namespace {

using physics_units::to_pixels;

Instance* owner_of(const b2Fixture* fixture) {
  Body* body = Body::of(fixture->GetBody());
  return body && body->owner().alive() ? &body->owner() : nullptr;
}

}  // namespace

void ContactEvents::begin_touch(b2Contact& contact) {
  Instance* a = owner_of(contact.GetFixtureA());
  Instance* b = owner_of(contact.GetFixtureB());
  if (!a || !b || a == b) return;
  const bool flip = b->id() < a->id();
  if (flip) std::swap(a, b);
  // Kept in instance-pair order, a pair's touches in the order they began: collecting needs no sort.
  // What a type declares does not change, so it is asked once, when the pair starts touching.
  const Touch touch{&contact, a, b, a->id(), b->id(), a->handles_contact_with(*b), b->handles_contact_with(*a), flip};
  auto at = std::upper_bound(touching_.begin(), touching_.end(), touch, [](const Touch& x, const Touch& y) {
    return x.a_id != y.a_id ? x.a_id < y.a_id : x.b_id < y.b_id;
  });
  touching_.insert(at, touch);
}

// The solver ends every touch before it forgets the contact (a body or fixture removed, a body
// switched off, the pair filtered out), so no touch outlives its contact or its instances' bodies.
void ContactEvents::end_touch(b2Contact& contact) {
  auto it = std::find_if(touching_.begin(), touching_.end(), [&](const Touch& t) { return t.contact == &contact; });
  if (it != touching_.end()) touching_.erase(it);
}

void ContactEvents::collect() {
  points_.clear();
  calls_.clear();
  for (std::size_t first = 0; first < touching_.size();) {
    const Touch& pair = touching_[first];
    std::size_t last = first + 1;
    while (last < touching_.size() && touching_[last].a == pair.a && touching_[last].b == pair.b) ++last;
    // Pairs nobody handles need no points: much of a track's touching is of that kind.
    if (pair.a_handles || pair.b_handles) {
      const auto first_point = static_cast<std::uint32_t>(points_.size());
      const PhysicsVec normal = add_points(first, last);
      const auto count = static_cast<std::uint32_t>(points_.size()) - first_point;
      if (pair.a_handles) calls_.push_back({pair.a, pair.b, pair.a_id, pair.b_id, first_point, count, normal});
      if (pair.b_handles)
        calls_.push_back({pair.b, pair.a, pair.b_id, pair.a_id, first_point, count, {-normal.x, -normal.y}});
    }
    first = last;
  }
  std::sort(calls_.begin(), calls_.end(), [](const Call& x, const Call& y) {
    return x.self_id != y.self_id ? x.self_id < y.self_id : x.other_id < y.other_id;
  });
}

PhysicsVec ContactEvents::add_points(std::size_t first, std::size_t last) {
  // The normal is the latest fixture pair's that has points; a sensor's touches leave it zero.
  PhysicsVec normal;
  for (std::size_t i = first; i < last; ++i) {
    b2Contact& contact = *touching_[i].contact;
    const int count = contact.GetManifold()->pointCount;
    if (count == 0) continue;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    for (int p = 0; p < count; ++p)
      points_.push_back({to_pixels(manifold.points[p].x), to_pixels(manifold.points[p].y)});
    const double sign = touching_[i].flip ? -1 : 1;
    normal = {sign * manifold.normal.x, sign * manifold.normal.y};
  }
  return normal;
}

void ContactEvents::fill(const Call& call, ContactInfo& out) const {
  out.points.assign(points_.begin() + call.first_point, points_.begin() + call.first_point + call.point_count);
  out.normal = call.normal;
}

}  // namespace rt
