/*
 * Checks that a linked shader program is stored on disk, loaded again with the same uniform
 * locations, and replaced when its file is damaged. Shader::compile is given the cache and both
 * reads and fills it, while cache.load is called directly to tell whether the stored file is
 * usable, with 0 meaning it is not.
 */
#include <gtest/gtest.h>

#include "GfxFixture.h"
#include "runtime/gfx/ProgramCache.h"
#include "runtime/gfx/Shader.h"
#include "runtime/storage/Files.h"

namespace rt::test {
namespace {

using ProgramCacheTest = GfxTest;

// The output depends on tint, since a GL compiler may drop an unused uniform and its location
// would then be -1.
constexpr const char* kFragment = R"(#version 330 core
in vec4 v_colour;
uniform float tint;
out vec4 out_colour;
void main() { out_colour = v_colour * tint; }
)";

TEST_F(ProgramCacheTest, ALinkedProgramIsTakenFromTheCacheAndADamagedFileIsCompiledAgain) {
  TempDir folder;
  ProgramCache cache(folder.path() / "shaders");
  const auto vs = Shader::default_vertex_source();
  std::string error;
  auto compiled = Shader::compile(gfx().context(), "tint", vs, kFragment, error, &cache);
  ASSERT_TRUE(compiled) << error;
  const auto file = cache.file_for(vs, kFragment);
  ASSERT_TRUE(file_exists(file));
  EXPECT_NE(cache.file_for(vs, Shader::default_fragment_source()), file);

  auto loaded = Shader::compile(gfx().context(), "tint", vs, kFragment, error, &cache);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->matrix_location(), compiled->matrix_location());
  EXPECT_EQ(loaded->uniform_location("tint"), compiled->uniform_location("tint"));
  // Two missing uniforms would also compare equal, so the location itself is checked.
  EXPECT_GE(loaded->uniform_location("tint"), 0);

  const auto good = read_file_bounded(file, 1 << 24, Links::follow);
  ASSERT_TRUE(good);
  std::string flipped = *good;
  flipped.back() = static_cast<char>(flipped.back() ^ 0x5A);
  // Four kinds of damage: a changed last byte, a file cut in half, a different first eight bytes
  // at unchanged length, and an empty file. Each pass damages the file that the previous compile
  // rewrote.
  for (const std::string& bad : {flipped, good->substr(0, good->size() / 2), std::string("HHPROG0\n") + good->substr(8),
                                 std::string()}) {
    ASSERT_TRUE(write_text_file(file, bad));
    EXPECT_EQ(cache.load(vs, kFragment), 0u);
    auto again = Shader::compile(gfx().context(), "tint", vs, kFragment, error, &cache);
    ASSERT_TRUE(again) << error;
    EXPECT_GE(again->uniform_location("tint"), 0);
    EXPECT_NE(cache.load(vs, kFragment), 0u);  // written anew
  }
}

TEST_F(ProgramCacheTest, WithoutAFolderNothingIsKept) {
  // A cache built without a folder must not stop compiling; it just has nothing to load
  // afterwards.
  ProgramCache none;
  std::string error;
  EXPECT_TRUE(Shader::compile(gfx().context(), "tint", Shader::default_vertex_source(), kFragment, error, &none));
  EXPECT_EQ(none.load(Shader::default_vertex_source(), kFragment), 0u);
}

}  // namespace
}  // namespace rt::test
