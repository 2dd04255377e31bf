#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class ProgramCache;

// A GLSL 330 program. Every program sees the same inputs, so one written for sprites also
// draws vertex buffers and primitives:
//   in vec2 in_Position;      room (or GUI, or surface) coordinates
//   in vec4 in_Colour;        vertex colour times the drawing colour and alpha
//   in vec2 in_TextureCoord;  u, v of the picture (0..1 across one texture, repeating)
//   uniform mat4 u_matrix;    coordinates to clip space
//   uniform sampler2D u_texture;
//   uniform vec4 u_texrect;   the drawn frame's part of the texture: u0, v0, u1, v1
// The built-in vertex stage passes v_colour, v_texcoord and v_position (in_Position) on.
class Shader {
 public:
  // Compiles and links; none with the compiler's message in error. With a cache, a program
  // linked from the same sources in an earlier run is taken from it instead, and a new one is
  // kept in it.
  static std::unique_ptr<Shader> compile(std::weak_ptr<const int> context, std::string name,
                                         std::string_view vertex_source, std::string_view fragment_source,
                                         std::string& error, const ProgramCache* cache = nullptr);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  const std::string& name() const { return name_; }
  unsigned program() const { return program_; }
  // -1 when the program has no such (active) uniform.
  int uniform_location(const std::string& uniform) const;
  int matrix_location() const { return matrix_; }
  int texrect_location() const { return texrect_; }

  static std::string_view default_vertex_source();
  static std::string_view default_fragment_source();

 private:
  Shader() = default;
  // The linked program, or 0 with the message in error.
  static unsigned link(std::string_view vertex_source, std::string_view fragment_source, std::string& error,
                       bool retrievable);
  static std::unique_ptr<Shader> from_program(std::weak_ptr<const int> context, std::string name, unsigned program);
  std::weak_ptr<const int> context_;
  std::string name_;
  unsigned program_ = 0;
  int matrix_ = -1, texrect_ = -1;
};

}  // namespace rt
