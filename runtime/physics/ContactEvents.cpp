#include "runtime/physics/ContactEvents.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <map>
#include <utility>

#include "runtime/physics/Body.h"

namespace rt {

namespace {

using physics_units::to_pixels;

// All touching fixture pairs of two instances, merged.
struct Touch {
  Instance* a;
  Instance* b;
  ContactInfo info;  // normal from a to b
};

Instance* owner_of(const b2Fixture* fixture) {
  Body* body = Body::of(fixture->GetBody());
  return body && body->owner().alive() ? &body->owner() : nullptr;
}

void add_points(b2Contact& contact, bool flip, ContactInfo& info) {
  const int count = contact.GetManifold()->pointCount;
  if (count == 0) return;
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  for (int i = 0; i < count; ++i)
    info.points.push_back({to_pixels(manifold.points[i].x), to_pixels(manifold.points[i].y)});
  const double sign = flip ? -1 : 1;
  info.normal = {sign * manifold.normal.x, sign * manifold.normal.y};
}

std::map<std::pair<InstanceId, InstanceId>, Touch> touching_pairs(b2World& solver) {
  std::map<std::pair<InstanceId, InstanceId>, Touch> touches;
  for (b2Contact* c = solver.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    Instance* a = owner_of(c->GetFixtureA());
    Instance* b = owner_of(c->GetFixtureB());
    if (!a || !b || a == b) continue;
    const bool flip = b->id() < a->id();
    if (flip) std::swap(a, b);
    auto [it, fresh] = touches.try_emplace({a->id(), b->id()}, Touch{a, b, {}});
    add_points(*c, flip, it->second.info);
  }
  return touches;
}

ContactInfo reversed(ContactInfo info) {
  info.normal = {-info.normal.x, -info.normal.y};
  return info;
}

}  // namespace

std::vector<ContactEvent> collect_contact_events(b2World& solver) {
  std::vector<ContactEvent> events;
  for (auto& [ids, t] : touching_pairs(solver)) {
    if (t.a->handles_contact_with(*t.b)) events.push_back({t.a->id(), t.b->id(), t.info});
    if (t.b->handles_contact_with(*t.a)) events.push_back({t.b->id(), t.a->id(), reversed(t.info)});
  }
  std::sort(events.begin(), events.end(), [](const ContactEvent& x, const ContactEvent& y) {
    return x.self != y.self ? x.self < y.self : x.other < y.other;
  });
  return events;
}

}  // namespace rt
