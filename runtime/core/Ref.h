#pragma once
#include "runtime/core/Check.h"
#include "runtime/core/Instance.h"
#include "runtime/core/World.h"

namespace rt {

// A reference to an instance by id: empty once the instance is gone, so it never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* instance)  // NOLINT: a reference is made from any instance of T
      : world_(instance ? &instance->world() : nullptr), id_(instance ? instance->id() : kNoInstance) {}

  T* get() const { return world_ ? dynamic_cast<T*>(world_->find(id_)) : nullptr; }
  // Reaching through a reference to an instance that is gone is a fault (get() may be empty).
  T* operator->() const {
    T* p = get();
    RT_CHECK(p, world_ ? &world_->log() : nullptr, "a reference to an instance that is gone is used");
    return p;
  }
  explicit operator bool() const { return get() != nullptr; }
  InstanceId id() const { return id_; }
  void reset() { *this = Ref(); }

 private:
  World* world_ = nullptr;
  InstanceId id_ = kNoInstance;
};

}  // namespace rt
