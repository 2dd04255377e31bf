/*
 * Declares the table of GL function pointers that drawing code calls through, as in
 * api().Clear(...). Two macro lists name the functions, and the struct and the loader are both
 * generated from them, so a new entry point is one new row and cannot be declared yet left
 * unloaded. load() has to succeed before anything is called through the table, since its pointers
 * are null until then. A function in the first list is required, while one in the second may stay
 * null after a successful load.
 */
#pragma once
// The OpenGL 3.3 core entry points the renderer uses, loaded once from the context's
// driver. Only runtime/gfx includes this header.
#include <GL/glcorearb.h>

namespace rt::gl {

// Each row gives a pointer type from glcorearb.h and the function's name without its gl prefix.
// The prefix is left off because load() pastes it on: the row for Clear looks up "glClear" and
// stores the result in the member Clear. A row here makes the function mandatory, as load() stops
// at the first one the driver does not return and hands its full name back through missing. Every
// row but the last needs its trailing backslash, or the list ends early.
#define RT_GL_FUNCTIONS(X)                                     \
  X(PFNGLGETSTRINGPROC, GetString)                             \
  X(PFNGLGETINTEGERVPROC, GetIntegerv)                         \
  X(PFNGLGETERRORPROC, GetError)                               \
  X(PFNGLVIEWPORTPROC, Viewport)                               \
  X(PFNGLCLEARCOLORPROC, ClearColor)                           \
  X(PFNGLCLEARPROC, Clear)                                     \
  X(PFNGLENABLEPROC, Enable)                                   \
  X(PFNGLDISABLEPROC, Disable)                                 \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)             \
  X(PFNGLSCISSORPROC, Scissor)                                 \
  X(PFNGLFINISHPROC, Finish)                                   \
  X(PFNGLFENCESYNCPROC, FenceSync)                             \
  X(PFNGLCLIENTWAITSYNCPROC, ClientWaitSync)                   \
  X(PFNGLDELETESYNCPROC, DeleteSync)                           \
  X(PFNGLGENTEXTURESPROC, GenTextures)                         \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                   \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                         \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                           \
  X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                     \
  X(PFNGLCOPYTEXSUBIMAGE2DPROC, CopyTexSubImage2D)             \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                     \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                     \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                         \
  X(PFNGLREADPIXELSPROC, ReadPixels)                           \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                 \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)           \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                 \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)       \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)   \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                 \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                           \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                     \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                           \
  X(PFNGLBUFFERDATAPROC, BufferData)                           \
  X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                     \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                 \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)           \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                 \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)         \
  X(PFNGLDRAWARRAYSPROC, DrawArrays)                           \
  X(PFNGLCREATESHADERPROC, CreateShader)                       \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                       \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                     \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                         \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)               \
  X(PFNGLDELETESHADERPROC, DeleteShader)                       \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                     \
  X(PFNGLATTACHSHADERPROC, AttachShader)                       \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)           \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                         \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                       \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)             \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                     \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                           \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)           \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                             \
  X(PFNGLUNIFORM1FVPROC, Uniform1fv)                           \
  X(PFNGLUNIFORM2FVPROC, Uniform2fv)                           \
  X(PFNGLUNIFORM3FVPROC, Uniform3fv)                           \
  X(PFNGLUNIFORM4FVPROC, Uniform4fv)                           \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)

// Entry points the renderer does without when the driver lacks them (null then).
#define RT_GL_OPTIONAL_FUNCTIONS(X)                        \
  X(PFNGLPROGRAMPARAMETERIPROC, ProgramParameteri)         \
  X(PFNGLGETPROGRAMBINARYPROC, GetProgramBinary)           \
  X(PFNGLPROGRAMBINARYPROC, ProgramBinary)

// load() fills a separate Api and copies it over the shared table only once every required pointer
// is found, so a failed load leaves the table as it was.
struct Api {
// Turns a row into a member: the row for Clear becomes "PFNGLCLEARPROC Clear = nullptr;". The null
// default is what makes an unloaded entry recognisable.
#define RT_GL_DECLARE(type, name) type name = nullptr;
  // Both lists become plain members side by side, and nothing in the type tells them apart, so
  // callers must test the ones from the optional list for null before use.
  RT_GL_FUNCTIONS(RT_GL_DECLARE)
  RT_GL_OPTIONAL_FUNCTIONS(RT_GL_DECLARE)
#undef RT_GL_DECLARE
};

// The table, filled by load(); the entry points of one driver do not change within a run.
const Api& api();
// Loads every entry point through get (SDL_GL_GetProcAddress); false when one is missing.
bool load(void* (*get)(const char*), const char** missing);

}  // namespace rt::gl
