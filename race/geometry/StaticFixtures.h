#pragma once
#include <span>
#include <vector>

#include "runtime/core/Instance.h"
#include "runtime/physics/Body.h"

namespace race {

// Binds one static triangle (density 0, friction 1, the given collision group) per triangle of
// the flat list to the caller, relative to it; the fixture of triangle k goes to position k of
// ids (kNoFixture where the physics refused a triangle, a flat one say).
void tr_tris_to_static_fixture(rt::Instance& caller, const std::vector<double>& triangles,
                               std::vector<rt::FixtureId>& ids, int group);
void tr_trisarr_to_static_fixture(rt::Instance& caller, std::span<const double> triangles,
                                  std::vector<rt::FixtureId>& ids, int group);

}  // namespace race
