/*
 * Turns the solver's reports of fixture touches into ordered handler calls. begin_touch() and
 * end_touch() keep a sorted list of touches, and collect() rebuilds the calls from it only when a
 * pair of instances has come or gone. Between collect() and end_calls(), fill() reads points
 * straight from the contacts until a change makes keep_points() copy them; that copy must come
 * before the list is altered.
 */
#include "runtime/physics/ContactEvents.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "runtime/physics/StillSensors.h"

namespace rt {

namespace {

using physics_units::to_pixels;

Instance* owner_of(const b2Fixture* fixture) {
  Instance* owner = StillSensors::owner_of(*fixture);
  return owner && owner->alive() ? owner : nullptr;
}

}  // namespace

bool ContactEvents::by_pair(const Touch& x, const Touch& y) {
  return x.a_id != y.a_id ? x.a_id < y.a_id : x.b_id < y.b_id;
}

void ContactEvents::begin_touch(b2Contact& contact) {
  Instance* a = owner_of(contact.GetFixtureA());
  Instance* b = owner_of(contact.GetFixtureB());
  if (!a || !b || a == b) return;
  // Before the insertion, or the calls in progress could find this new touch among their own.
  keep_points();
  // If fixture A belongs to instance 7 and B to 3, a becomes 3 and flip records the exchange, so
  // that add_points() can turn the normal.
  const bool flip = b->id() < a->id();
  if (flip) std::swap(a, b);
  // Kept in instance-pair order, a pair's touches in the order they began: collecting needs no sort.
  // What a type declares does not change, so it is asked once, when the pair starts touching.
  const Touch touch{&contact, a, b, a->id(), b->id(), a->handles_contact_with(*b), b->handles_contact_with(*a), flip};
  auto at = std::upper_bound(touching_.begin(), touching_.end(), touch, by_pair);
  const auto i = static_cast<std::size_t>(touching_.insert(at, touch) - touching_.begin());
  // The new touch is the last of its pair, so only the one before it can show that the pair was
  // touching already.
  if (i == 0 || !same_pair(i - 1, i)) calls_stale_ = true;
}

// The solver ends every touch before it forgets the contact (a body or fixture removed, a body
// switched off, the pair filtered out), so no touch outlives its contact or its instances' bodies.
void ContactEvents::end_touch(b2Contact& contact) {
  // Finds nothing for touches that begin_touch() turned away, such as those within one instance.
  auto it = std::find_if(touching_.begin(), touching_.end(), [&](const Touch& t) { return t.contact == &contact; });
  if (it == touching_.end()) return;
  keep_points();
  const auto i = static_cast<std::size_t>(it - touching_.begin());
  // The pair has ended only if neither neighbour belongs to it.
  if ((i == 0 || !same_pair(i - 1, i)) && !same_pair(i, i + 1)) calls_stale_ = true;
  touching_.erase(it);
}

bool ContactEvents::same_pair(std::size_t i, std::size_t j) const {
  return j < touching_.size() && touching_[i].a == touching_[j].a && touching_[i].b == touching_[j].b;
}

std::pair<std::size_t, std::size_t> ContactEvents::touches_of(const Call& call) const {
  Touch key{};
  // Goes back from self and other to id order: for self 7 and other 3 with self_is_b, the key is
  // (3, 7).
  key.a_id = call.self_is_b ? call.other_id : call.self_id;
  key.b_id = call.self_is_b ? call.self_id : call.other_id;
  auto [first, last] = std::equal_range(touching_.begin(), touching_.end(), key, by_pair);
  return {static_cast<std::size_t>(first - touching_.begin()), static_cast<std::size_t>(last - touching_.begin())};
}

void ContactEvents::collect() {
  if (calls_stale_) rebuild_calls();
  handling_ = true;
  points_kept_ = false;
}

void ContactEvents::rebuild_calls() {
  calls_stale_ = false;
  calls_.clear();
  for (std::size_t first = 0; first < touching_.size();) {
    const Touch& pair = touching_[first];
    std::size_t last = first + 1;
    while (same_pair(first, last)) ++last;
    if (pair.a_handles) calls_.push_back({pair.a, pair.b, pair.a_id, pair.b_id, false});
    if (pair.b_handles) calls_.push_back({pair.b, pair.a, pair.b_id, pair.a_id, true});
    first = last;
  }
  // The list runs by the lower id, the calls by the handling one: pairs (1, 5) and (2, 3), handled
  // on both sides, give 1, 5, 2, 3 and are sorted to 1, 2, 3, 5.
  std::sort(calls_.begin(), calls_.end(), [](const Call& x, const Call& y) {
    return x.self_id != y.self_id ? x.self_id < y.self_id : x.other_id < y.other_id;
  });
}

PhysicsVec ContactEvents::add_points(std::size_t first, std::size_t last, std::vector<PhysicsVec>& points) const {
  // The normal is the latest fixture pair's that has points; a sensor's touches leave it zero.
  PhysicsVec normal;
  for (std::size_t i = first; i < last; ++i) {
    b2Contact& contact = *touching_[i].contact;
    const int count = contact.GetManifold()->pointCount;
    if (count == 0) continue;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    for (int p = 0; p < count; ++p)
      points.push_back({to_pixels(manifold.points[p].x), to_pixels(manifold.points[p].y)});
    const double sign = touching_[i].flip ? -1 : 1;
    normal = {sign * manifold.normal.x, sign * manifold.normal.y};
  }
  return normal;
}

void ContactEvents::keep_points() {
  // Only the first change while handlers run takes a copy; a later one would read contacts that
  // may already have changed.
  if (!handling_ || points_kept_) return;
  points_kept_ = true;
  kept_points_.clear();
  kept_.resize(calls_.size());
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    const Call& call = calls_[i];
    Kept& kept = kept_[i];
    kept.first = static_cast<std::uint32_t>(kept_points_.size());
    const auto [first, last] = touches_of(call);
    kept.normal = add_points(first, last, kept_points_);
    kept.count = static_cast<std::uint32_t>(kept_points_.size()) - kept.first;
  }
}

void ContactEvents::fill(std::size_t call, ContactInfo& out) const {
  out.points.clear();
  if (points_kept_) {
    const Kept& kept = kept_[call];
    out.points.assign(kept_points_.begin() + kept.first, kept_points_.begin() + kept.first + kept.count);
    out.normal = kept.normal;
  } else {
    const auto [first, last] = touches_of(calls_[call]);
    out.normal = add_points(first, last, out.points);
  }
  // Both sources hold the normal from a to b, so the second instance's handler gets it reversed.
  if (calls_[call].self_is_b) out.normal = {-out.normal.x, -out.normal.y};
}

}  // namespace rt
