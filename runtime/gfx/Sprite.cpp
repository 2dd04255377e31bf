/*
 * Makes sprites from pictures and keeps them in a table that loads asset pictures on demand. A
 * lookup through get finds a pending file and decodes it: big pictures stream into a texture in
 * bands, others are read whole, cut into frames and uploaded to an atlas page or a texture of
 * their own. Releasing a sprite makes its file pending again, so the next lookup repeats that
 * path. Uploads need the OpenGL context current, while reading and cutting do not touch it.
 */
#include "runtime/gfx/Sprite.h"

#include <algorithm>
#include <cmath>

#include "runtime/gfx/FrameCutter.h"
#include "runtime/gfx/Gl.h"
#include "runtime/gfx/PngRows.h"
#include "runtime/gfx/TextureAtlas.h"

namespace rt {

// The second modulo brings negative indices into range: with 4 frames, -0.5 floors to -1, then -1
// + 4 = 3, the last frame; 5.7 gives 1.
int Sprite::frame_index(double image_index) const {
  if (frames <= 1) return 0;
  long long i = static_cast<long long>(std::floor(image_index));
  long long n = frames;
  return static_cast<int>(((i % n) + n) % n);
}

// Frames lie side by side, so only u depends on the frame. With x0 = 64, 16-pixel frames and a
// 256-pixel texture, frame 2 spans 96/256 to 112/256. Without a texture the reference comes back
// with its default coordinates.
TextureRef Sprite::frame_in(const std::shared_ptr<Texture>& tex, int x0, int y0, double image_index) const {
  TextureRef ref;
  ref.texture = tex;
  if (!tex || tex->width() <= 0) return ref;
  const int f = frame_index(image_index);
  const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
  ref.u0 = static_cast<float>(x0 + f * width) / tw;
  ref.u1 = static_cast<float>(x0 + (f + 1) * width) / tw;
  ref.v0 = static_cast<float>(y0) / th;
  ref.v1 = static_cast<float>(y0 + height) / th;
  return ref;
}

// Points outside the frame, and any point while the masks are released, count as transparent.
// Masks are stored row by row: in an 8-pixel-wide frame, (3, 2) is bit 19.
bool Sprite::opaque_at(int f, int px, int py) const {
  if (f < 0 || f >= static_cast<int>(masks.size()) || px < 0 || py < 0 || px >= width || py >= height)
    return false;
  return masks[f][static_cast<std::size_t>(py) * width + px];
}

FrameCut cut_frames(const Image& image, int frames) {
  FrameCutter cutter(image.width, image.height, frames);
  for (int y = 0; y < image.height; ++y) cutter.add_row(y, image.at(0, y));
  return cutter.finish();
}

std::optional<CutPicture> read_cut_picture(const std::filesystem::path& file, int frames) {
  auto image = load_png(file);
  if (!image) return std::nullopt;
  // The cut is taken before the image is moved into the result, as it reads the pixels.
  FrameCut cut = cut_frames(*image, frames);
  return CutPicture{std::move(*image), std::move(cut)};
}

namespace {

// Leaves out masks and texture, so callers can move the masks instead of copying them. An odd size
// gives a half-pixel origin: 33 wide puts it at 16.5.
Sprite cut_only(const FrameCut& c) {
  Sprite s;
  s.frames = c.frames;
  s.width = c.width;
  s.height = c.height;
  s.xorig = s.width / 2.0;
  s.yorig = s.height / 2.0;
  s.bbox = c.bbox;
  return s;
}

// Rows per band: a 1440-pixel-wide picture passes in bands of about 360 KB.
constexpr int kBandRows = 64;

Sprite upload(std::weak_ptr<const int> context, const Image& image, FrameCut c, TextureAtlas* atlas) {
  Sprite s = cut_only(c);
  s.masks = std::move(c.masks);
  if (image.empty()) return s;
  // With no atlas, or one that does not take the picture, the sprite gets its own repeating
  // texture. An empty image leaves it without a texture.
  if (auto place = atlas ? atlas->add(image) : std::nullopt) {
    s.texture = place->page;
    s.atlas_x = place->x;
    s.atlas_y = place->y;
    s.shares_texture = true;
    return s;
  }
  s.texture = std::make_shared<Texture>(std::move(context), image.width, image.height, image.rgba.data(),
                                        Texture::Wrap::repeat);
  return s;
}

}  // namespace

Sprite make_sprite(std::weak_ptr<const int> context, const Image& image, int frames, TextureAtlas* atlas) {
  return upload(std::move(context), image, cut_frames(image, frames), atlas);
}

std::optional<Sprite> stream_sprite(std::weak_ptr<const int> context, const std::filesystem::path& file,
                                    int frames) {
  auto rows = PngRows::open(file);
  // A picture goes on when either side exceeds the atlas limit; smaller ones are left to the
  // whole-file path.
  if (!rows || (rows->width() <= TextureAtlas::kLargest && rows->height() <= TextureAtlas::kLargest))
    return std::nullopt;
  const int w = rows->width(), h = rows->height();
  // Null pixels reserve the storage only; the bands below fill it.
  auto texture = std::make_shared<Texture>(std::move(context), w, h, nullptr, Texture::Wrap::repeat);
  FrameCutter cutter(w, h, frames);
  Image band(w, std::min(kBandRows, h));
  const auto& g = gl::api();
  g.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int y = 0; y < h; y += band.height) {
    // The last band may be short: 150 rows pass as 64, 64 and 22. A failed read drops the partly
    // filled texture with its pointer.
    const int count = std::min(band.height, h - y);
    if (!rows->read(count, band.rgba.data())) return std::nullopt;
    for (int r = 0; r < count; ++r) cutter.add_row(y + r, band.at(0, r));
    g.BindTexture(GL_TEXTURE_2D, texture->id());
    g.TexSubImage2D(GL_TEXTURE_2D, 0, 0, y, w, count, GL_RGBA, GL_UNSIGNED_BYTE, band.rgba.data());
  }
  FrameCut cut = cutter.finish();
  Sprite s = cut_only(cut);
  s.masks = std::move(cut.masks);
  s.texture = std::move(texture);
  return s;
}

int SpriteTable::add(Sprite sprite, int id) {
  if (id < 0) id = next_id();
  if (id >= static_cast<int>(sprites_.size())) sprites_.resize(static_cast<std::size_t>(id) + 1);
  if (!sprite.name.empty()) {
    // The name moves to the newest sprite, so find never sees two entries for it.
    std::erase_if(names_, [&](const auto& n) { return n.first == sprite.name; });
    names_.emplace_back(sprite.name, id);
  }
  sprites_[id] = std::make_unique<Sprite>(std::move(sprite));
  return id;
}

void SpriteTable::remove(int id) {
  if (!exists(id)) return;
  std::erase_if(names_, [&](const auto& n) { return n.second == id; });
  // The slot stays, empty, so next_id does not go back and the id is not handed out again.
  sprites_[id].reset();
}

bool SpriteTable::exists(int id) const {
  return id >= 0 && id < static_cast<int>(sprites_.size()) && sprites_[id] != nullptr;
}

// Sprites are held by pointer, so the result survives growth of the table, but not removal or
// replacement of that id.
Sprite* SpriteTable::get_mutable(int id) {
  if (!exists(id)) return nullptr;
  Sprite* s = sprites_[id].get();
  if (!s->loaded()) decode(*s);
  return s;
}

const Sprite* SpriteTable::get(int id) { return get_mutable(id); }

// Looks at names only and does not decode anything.
int SpriteTable::find(const std::string& name) const {
  for (const auto& [n, id] : names_)
    if (n == name) return id;
  return -1;
}

void SpriteTable::release(int id) {
  if (!exists(id)) return;
  Sprite& s = *sprites_[id];
  // Sprites made in memory have no source file to come back from, so they keep their pixels. Size,
  // origin and box stay as they are for released ones.
  if (!s.loaded() || s.source_file.empty()) return;
  s.pending_file = s.source_file;
  s.texture.reset();
  s.own_texture.reset();
  s.masks = {};
  s.atlas_x = s.atlas_y = 0;
  s.shares_texture = false;
}

void SpriteTable::release_all() {
  // Pictures on atlas pages stay: they are small, and their space would come back only once
  // the whole page went.
  for (int id = 0; id < next_id(); ++id)
    if (exists(id) && !sprites_[id]->shares_texture) release(id);
}

void SpriteTable::decode(Sprite& s) {
  auto file = std::move(s.pending_file);
  // A moved-from path has no promised value; clearing it makes loaded() true, which also stops a
  // lookup from decoding the same sprite again.
  s.pending_file.clear();
  if (!s.pending_image)
    if (auto streamed = stream_sprite(context_, file, s.frames)) return take_decoded(s, std::move(*streamed), file);
  // A decoding started ahead is waited for here, and its picture is used whole whatever its size.
  auto picture = s.pending_image ? s.pending_image->get() : read_cut_picture(file, s.frames);
  s.pending_image.reset();
  if (!picture) {
    if (log_) log_(file.string());
    // The fallback is itself decoded by get if still pending; the check against s keeps a sprite
    // from standing in for itself.
    const Sprite* stand_in = exists(fallback_) && sprites_[fallback_].get() != &s ? get(fallback_) : nullptr;
    if (stand_in && stand_in->texture) {
      const std::string name = s.name;
      // Everything is copied, sharing the texture, so the sprite's own name is put back
      // afterwards.
      s = *stand_in;
      s.name = name;
      return;
    }
    Image blank(1, 1);
    picture = CutPicture{blank, cut_frames(blank, s.frames)};
  }
  Sprite made = upload(context_, picture->image, std::move(picture->cut), atlas_);
  picture.reset();  // the pixels live on in the texture only
  take_decoded(s, std::move(made), file);
}

// The source file is recorded so release can undo this. Box and origin come from the picture
// unless they were given beforehand; name, behaviour and precise are left alone.
void SpriteTable::take_decoded(Sprite& s, Sprite made, const std::filesystem::path& file) {
  s.source_file = file;
  s.frames = made.frames;
  s.width = made.width;
  s.height = made.height;
  s.texture = std::move(made.texture);
  s.atlas_x = made.atlas_x;
  s.atlas_y = made.atlas_y;
  s.shares_texture = made.shares_texture;
  s.masks = std::move(made.masks);
  if (!s.pending_bbox_given) s.bbox = made.bbox;
  if (!s.pending_origin_given) {
    s.xorig = made.xorig;
    s.yorig = made.yorig;
  }
}

}  // namespace rt
