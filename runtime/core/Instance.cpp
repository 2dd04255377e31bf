/*
 * Destroying an instance here marks it dead, tells the world and runs the handler, but does not
 * free the object.
 */
#include "runtime/core/Instance.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "runtime/core/World.h"

namespace rt {

Instance::Instance() { timers.fill(-1); }

Instance::~Instance() = default;

std::string Instance::object_name() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // __cxa_demangle returns memory from malloc, hence std::free; if it fails, the mangled name is
  // used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Instance::destroy() {
  if (!alive_) return;
  // Cleared before the handler runs, so a destroy() call from inside on_destroy() returns at once.
  alive_ = false;
  if (world_) world_->forget(*this);
  on_destroy();
}

void Instance::draw_self() {
  if (world_ && sprite_index >= 0) world_->draw_default(*this);
}

void Instance::detach(const Attachment* a) {
  // Erasing the slot frees the attachment, so the caller's pointer is dead afterwards.
  std::erase_if(attachments_, [a](const AttachmentSlot& slot) { return slot.attachment.get() == a; });
}

}  // namespace rt
