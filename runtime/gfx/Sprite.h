#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/gfx/Image.h"
#include "runtime/gfx/Texture.h"

namespace rt {

class Instance;
class Renderer;

// Pixel bounds inside one frame, both ends included; empty when right < left.
struct BoundingBox {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool empty() const { return right < left || bottom < top; }
};

// What a sprite that is not a plain picture does in place of the picture's drawing and
// frame advance (a skeletal sprite, for one).
class SpriteBehaviour {
 public:
  virtual ~SpriteBehaviour() = default;
  virtual void draw(Renderer& renderer, const Instance& instance) = 0;
  virtual void animate(Instance& instance) = 0;
  virtual int width() const { return 0; }
  virtual int height() const { return 0; }
};

// A picture of one or more equal frames laid side by side in one texture, with an origin
// and a collision mask. Sprites from the asset list are decoded on first use.
// A picture's frames, masks and bounding box: everything of a sprite but its texture, so it
// can be made on any thread.
struct FrameCut {
  int frames = 1, width = 1, height = 1;  // width and height of one frame
  BoundingBox bbox;
  std::vector<std::vector<bool>> masks;  // per frame, width * height, true = opaque (a bit each)
};
struct CutPicture {
  Image image;
  FrameCut cut;
};
// Reads and cuts a PNG file; none when it cannot be read.
std::optional<CutPicture> read_cut_picture(const std::filesystem::path& file, int frames);

class Sprite {
 public:
  std::string name;
  int width = 0, height = 0;  // of one frame
  int frames = 1;
  double xorig = 0, yorig = 0;
  BoundingBox bbox;                  // covers every frame
  bool precise = false;              // hit tests look at the mask's pixels
  std::shared_ptr<Texture> texture;  // its own, or a shared atlas page
  int atlas_x = 0, atlas_y = 0;      // where frame 0 starts in the texture
  bool shares_texture = false;
  std::shared_ptr<Texture> own_texture;          // made on demand for repeating (vertex buffers)
  std::vector<std::vector<bool>> masks;          // per frame, width * height, true = opaque
  std::shared_ptr<SpriteBehaviour> behaviour;    // none: a plain picture

  // Where an asset-list sprite still waits to be decoded (empty once loaded), and its
  // picture when a decoding was started ahead, off the main thread.
  std::filesystem::path pending_file;
  std::shared_ptr<std::future<std::optional<CutPicture>>> pending_image;
  std::filesystem::path source_file;  // of a decoded asset-list sprite
  bool pending_bbox_given = false;
  bool pending_origin_given = false;

  bool loaded() const { return pending_file.empty(); }
  int frame_index(double image_index) const;  // wrapped into 0 .. frames - 1
  TextureRef frame(double image_index) const { return frame_in(texture, atlas_x, atlas_y, image_index); }
  // The frame as it lies in tex with frame 0 starting at (x0, y0).
  TextureRef frame_in(const std::shared_ptr<Texture>& tex, int x0, int y0, double image_index) const;
  bool opaque_at(int frame, int px, int py) const;  // frame pixel coordinates
};

class TextureAtlas;

// Cuts image into frames and builds the masks and the bounding box (the opaque pixels of all
// frames).
FrameCut cut_frames(const Image& image, int frames);
// Cuts image into frames, builds the masks and the bounding box (the opaque pixels of all
// frames) and uploads the texture, into the atlas when one is given and the picture is small.
// The origin defaults to the frame's centre.
Sprite make_sprite(std::weak_ptr<const int> context, const Image& image, int frames,
                   TextureAtlas* atlas = nullptr);
// The same for a PNG file too big for the atlas, read into its texture a band at a time; none
// when the file is small enough to share, cannot be read in bands or is damaged (read it whole
// then).
std::optional<Sprite> stream_sprite(std::weak_ptr<const int> context, const std::filesystem::path& file,
                                    int frames);

// The sprites of a run by id: the asset list's numbered and named sprites, then pictures
// loaded while the game runs. Ids are never reused, so an id kept after its sprite was
// deleted finds nothing rather than another picture.
class SpriteTable {
 public:
  explicit SpriteTable(std::weak_ptr<const int> context) : context_(std::move(context)) {}

  // At id when given (it replaces what was there), else at the next free id.
  int add(Sprite sprite, int id = -1);
  void remove(int id);
  bool exists(int id) const;
  // Decodes a pending sprite first; none for a missing id or a picture that cannot be read
  // (that sprite then falls back to a 1 x 1 transparent picture, once).
  const Sprite* get(int id);
  Sprite* get_mutable(int id);
  // Gives back the pixels of a decoded asset-list sprite; it is decoded again when next used.
  // Other sprites (made from pictures in memory) are left as they are.
  void release(int id);
  void release_all();  // every decoded asset-list sprite with a texture of its own
  // Id of a named sprite, -1 when none has that name.
  int find(const std::string& name) const;
  int next_id() const { return static_cast<int>(sprites_.size()); }
  // Keeps id free for a sprite added there later: ids handed out next come after it.
  void reserve(int id) {
    if (id >= next_id()) sprites_.resize(static_cast<std::size_t>(id) + 1);
  }
  void set_atlas(TextureAtlas* atlas) { atlas_ = atlas; }
  // A sprite whose file cannot be read shows this one's picture instead.
  void set_fallback(int id) { fallback_ = id; }
  // Told the file of every asset picture that cannot be read.
  void set_error_log(std::function<void(const std::string&)> log) { log_ = std::move(log); }

 private:
  void decode(Sprite& s);
  // A decoded picture becomes what s shows; its asked-for box and origin stay.
  void take_decoded(Sprite& s, Sprite made, const std::filesystem::path& file);
  std::weak_ptr<const int> context_;
  std::vector<std::unique_ptr<Sprite>> sprites_;
  std::vector<std::pair<std::string, int>> names_;
  std::function<void(const std::string&)> log_;
  int fallback_ = -1;
  TextureAtlas* atlas_ = nullptr;
};

}  // namespace rt
