/*
 * Turns a pair of GLSL sources into a linked program with its standard uniform locations already
 * looked up. A compile asks the program cache first and builds from source on a miss; both paths
 * end in from_program, so a cached program is set up like a new one. OpenGL calls go to the
 * current context, and the weak context token decides whether the program is still there to
 * delete.
 */
#include "runtime/gfx/Shader.h"

#include <vector>

#include "runtime/gfx/Gl.h"
#include "runtime/gfx/ProgramCache.h"

namespace rt {

namespace {

// The source is passed with its length because a string_view need not end in a zero. On failure
// the stage is deleted and 0 returned, so the caller has nothing to free.
GLuint compile_stage(GLenum stage, std::string_view source, std::string& error) {
  const auto& g = gl::api();
  GLuint s = g.CreateShader(stage);
  const char* text = source.data();
  GLint length = static_cast<GLint>(source.size());
  g.ShaderSource(s, 1, &text, &length);
  g.CompileShader(s);
  GLint ok = 0;
  g.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok) return s;
  GLint log_length = 0;
  g.GetShaderiv(s, GL_INFO_LOG_LENGTH, &log_length);
  // The extra zero byte keeps the text terminated even when the driver reports a log length of 0.
  std::vector<char> log(static_cast<std::size_t>(log_length) + 1, '\0');
  g.GetShaderInfoLog(s, log_length, nullptr, log.data());
  error = std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log.data();
  g.DeleteShader(s);
  return 0;
}

}  // namespace

std::string_view Shader::default_vertex_source() {
  return R"(#version 330 core
in vec2 in_Position;
in vec4 in_Colour;
in vec2 in_TextureCoord;
uniform mat4 u_matrix;
out vec4 v_colour;
out vec2 v_texcoord;
out vec2 v_position;
void main() {
  gl_Position = u_matrix * vec4(in_Position, 0.0, 1.0);
  v_colour = in_Colour;
  v_texcoord = in_TextureCoord;
  v_position = in_Position;
}
)";
}

std::string_view Shader::default_fragment_source() {
  return R"(#version 330 core
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
out vec4 out_colour;
void main() { out_colour = v_colour * texture(u_texture, v_texcoord); }
)";
}

std::unique_ptr<Shader> Shader::compile(std::weak_ptr<const int> context, std::string name,
                                        std::string_view vertex_source, std::string_view fragment_source,
                                        std::string& error, const ProgramCache* cache) {
  if (cache)
    if (unsigned program = cache->load(vertex_source, fragment_source))
      return from_program(std::move(context), std::move(name), program);
  // Only a program meant for the cache is marked retrievable, and that has to be settled before
  // linking.
  unsigned program = link(vertex_source, fragment_source, error, cache != nullptr);
  if (!program) return nullptr;
  if (cache) cache->store(program, vertex_source, fragment_source);
  return from_program(std::move(context), std::move(name), program);
}

unsigned Shader::link(std::string_view vertex_source, std::string_view fragment_source, std::string& error,
                      bool retrievable) {
  const auto& g = gl::api();
  // A vertex failure returns before the fragment stage is compiled, so error holds the message of
  // one stage.
  GLuint vs = compile_stage(GL_VERTEX_SHADER, vertex_source, error);
  if (!vs) return 0;
  GLuint fs = compile_stage(GL_FRAGMENT_SHADER, fragment_source, error);
  if (!fs) {
    g.DeleteShader(vs);
    return 0;
  }
  GLuint program = g.CreateProgram();
  g.AttachShader(program, vs);
  g.AttachShader(program, fs);
  // Attribute locations take effect at the next link, so they are bound before LinkProgram. Fixed
  // slots 0, 1 and 2 let one vertex layout serve every program.
  g.BindAttribLocation(program, 0, "in_Position");
  g.BindAttribLocation(program, 1, "in_Colour");
  g.BindAttribLocation(program, 2, "in_TextureCoord");
  if (retrievable) ProgramCache::mark_retrievable(program);
  g.LinkProgram(program);
  // Attached stages are only flagged here; the driver frees them when the program goes.
  g.DeleteShader(vs);
  g.DeleteShader(fs);
  GLint ok = 0;
  g.GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint log_length = 0;
    g.GetProgramiv(program, GL_INFO_LOG_LENGTH, &log_length);
    std::vector<char> log(static_cast<std::size_t>(log_length) + 1, '\0');
    g.GetProgramInfoLog(program, log_length, nullptr, log.data());
    error = std::string("link: ") + log.data();
    g.DeleteProgram(program);
    return 0;
  }
  return program;
}

std::unique_ptr<Shader> Shader::from_program(std::weak_ptr<const int> context, std::string name, unsigned program) {
  const auto& g = gl::api();
  std::unique_ptr<Shader> shader(new Shader());
  shader->context_ = std::move(context);
  shader->name_ = std::move(name);
  shader->program_ = program;
  shader->matrix_ = g.GetUniformLocation(program, "u_matrix");
  shader->texrect_ = g.GetUniformLocation(program, "u_texrect");
  // Uniform1i writes to the program in use, hence the bind. The sampler stays on texture unit 0,
  // and afterwards no program is bound, so a caller must bind its own again.
  g.UseProgram(program);
  GLint sampler = g.GetUniformLocation(program, "u_texture");
  if (sampler >= 0) g.Uniform1i(sampler, 0);
  g.UseProgram(0);
  return shader;
}

Shader::~Shader() {
  // Once the context is gone its programs went with it, and the number could name something else
  // in a newer context.
  if (program_ && !context_.expired()) gl::api().DeleteProgram(program_);
}

int Shader::uniform_location(const std::string& uniform) const {
  return program_ ? gl::api().GetUniformLocation(program_, uniform.c_str()) : -1;
}

}  // namespace rt
