/*
 * Cuts a flat number list into groups of six, the x and y of three corners, and binds each group
 * to the caller as its own fixture. Numbers left over at the end are ignored.
 */
#include "race/geometry/StaticFixtures.h"

#include "runtime/physics/Physics.h"

namespace race {

void tr_trisarr_to_static_fixture(rt::Instance& caller, std::span<const double> triangles,
                                  std::vector<rt::FixtureId>& ids, int group) {
  const std::size_t count = triangles.size() / 6;
  // The list only ever grows here; entries beyond this call's triangles keep their old ids.
  if (ids.size() < count) ids.resize(count, rt::kNoFixture);
  for (std::size_t k = 0; k < count; ++k) {
    rt::FixtureDef def;
    def.set_polygon();
    bool whole = true;
    for (std::size_t c = 0; c < 3; ++c)
      whole &= def.add_point(triangles[6 * k + 2 * c], triangles[6 * k + 2 * c + 1]);
    def.density = 0;
    def.friction = 1;
    def.group = group;
    // One refused corner is enough to leave the whole triangle unbound.
    ids[k] = whole ? rt::bind_fixture(caller, def) : rt::kNoFixture;
  }
}

void tr_tris_to_static_fixture(rt::Instance& caller, const std::vector<double>& triangles,
                               std::vector<rt::FixtureId>& ids, int group) {
  tr_trisarr_to_static_fixture(caller, std::span<const double>(triangles), ids, group);
}

}  // namespace race
