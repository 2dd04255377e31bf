#pragma once

namespace rt {

// Marks an object type of which the world holds one live instance at most (a room's or the
// game's controller): class mtPool : public mtObj, public OneOnly<mtPool>. The world keeps
// such instances in an index by type, World::the<T>() finds one without a walk over every
// instance, and making a second while the first lives is a fault (RT_CHECK).
template <class Self>
struct OneOnly {
  using one_only_type = Self;
};
template <class T>
concept OneOnlyType = requires { typename T::one_only_type; };

}  // namespace rt
