#pragma once

namespace rt {

// One address per type, fixed at compile time: a key for per-type tables that needs no type
// name hashed or compared (std::type_index does both on every look-up).
template <class T>
struct TypeTag {
  static constexpr char id = 0;
};

template <class T>
constexpr const void* type_tag() {
  return &TypeTag<T>::id;
}

}  // namespace rt
