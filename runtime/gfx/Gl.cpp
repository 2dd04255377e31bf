#include "runtime/gfx/Gl.h"

namespace rt::gl {

namespace {
// Written once when the first context is made; constant afterwards, like any GL loader's table.
Api table;
}  // namespace

const Api& api() { return table; }

bool load(void* (*get)(const char*), const char** missing) {
  Api loaded;
#define RT_GL_LOAD(type, name)                           \
  loaded.name = reinterpret_cast<type>(get("gl" #name)); \
  if (!loaded.name) {                                    \
    if (missing) *missing = "gl" #name;                  \
    return false;                                        \
  }
  RT_GL_FUNCTIONS(RT_GL_LOAD)
#undef RT_GL_LOAD
#define RT_GL_LOAD_OPTIONAL(type, name) loaded.name = reinterpret_cast<type>(get("gl" #name));
  RT_GL_OPTIONAL_FUNCTIONS(RT_GL_LOAD_OPTIONAL)
#undef RT_GL_LOAD_OPTIONAL
  table = loaded;
  return true;
}

}  // namespace rt::gl
