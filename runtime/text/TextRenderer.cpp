/*
 * Draws text through the renderer and keeps the resulting textures for reuse. draw passes to
 * draw_ext, which takes a picture from cached; on a miss that has the engine render it and uploads
 * the result, and frame_end later drops what has gone unused. The current font, alignment and
 * language are shared state, so they must be set before the call they are meant for. make_image
 * goes round the cache and hands the caller a sprite instead.
 */
#include "runtime/text/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/assets/AssetManifest.h"
#include "runtime/core/World.h"
#include "runtime/gfx/Renderer.h"

namespace rt {

namespace {

// The world's slot through which of() finds the renderer; null until a TextRenderer is
// constructed.
struct TextSlot {
  TextRenderer* text = nullptr;
};

// A text not drawn for this many frames gives its texture back.
constexpr std::uint64_t kUnusedFrames = 120;
// Enforced at the end of a frame, so the cache may grow past it during one.
constexpr std::size_t kMaxCached = 1024;

// Distance from the picture's left or top edge to its anchor: for a width of 80 it is 0, 40 or 80.
double offset(HAlign a, double w) { return a == HAlign::left ? 0 : a == HAlign::centre ? w / 2 : w; }
double offset(VAlign a, double h) { return a == VAlign::top ? 0 : a == VAlign::middle ? h / 2 : h; }

}  // namespace

TextRenderer* TextRenderer::of(World& world) { return world.state<TextSlot>().text; }

TextRenderer::TextRenderer(World& world, Renderer& renderer) : world_(world), renderer_(renderer) {
  world_.state<TextSlot>().text = this;
  // Font 0 must exist from the start, because font_spec falls back to it for an index out of
  // range.
  fonts_.emplace_back("default", FontSpec{});
}

TextEngine& TextRenderer::engine() {
  if (!engine_checked_) {
    engine_checked_ = true;
    if (!engine_.ok()) world_.log().line("text: SDL_ttf or fontconfig did not start; texts stay empty");
  }
  return engine_;
}

TextRenderer::~TextRenderer() = default;

// A known name has its spec replaced in place, so indices already handed out keep their meaning.
int TextRenderer::add_font(const std::string& name, FontSpec face) {
  if (face.families.empty()) face.families = FontSpec{}.families;
  int existing = find_font(name);
  if (existing >= 0) {
    fonts_[existing].second = std::move(face);
    return existing;
  }
  fonts_.emplace_back(name, std::move(face));
  return static_cast<int>(fonts_.size()) - 1;
}

int TextRenderer::find_font(const std::string& name) const {
  for (std::size_t i = 0; i < fonts_.size(); ++i)
    if (fonts_[i].first == name) return static_cast<int>(i);
  return -1;
}

const FontSpec& TextRenderer::font_spec(int font) const {
  return fonts_[font >= 0 && font < static_cast<int>(fonts_.size()) ? font : 0].second;
}

// A size of 0 or less keeps the font's own, bold can be added but not taken away, and the current
// language replaces the one in the spec.
FontSpec TextRenderer::spec_for(int font, int size, bool bold) const {
  FontSpec face = font_spec(font);
  if (size > 0) face.size = size;
  face.bold = face.bold || bold;
  face.lang = lang_;
  return face;
}

const TextRenderer::Cached* TextRenderer::cached(std::string_view text, int wrap_width) {
  // The separators keep font 1 with wrap 23 apart from font 12 with wrap 3. Vertical alignment is
  // absent because it only moves the finished picture.
  std::string key = std::to_string(font_) + '\x1f' + std::to_string(wrap_width) + '\x1f' +
                    std::to_string(static_cast<int>(halign_)) + '\x1f' + lang_ + '\x1f' + std::string(text);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    Image img = engine().render(text, spec_for(font_), wrap_width, halign_);
    Cached c{renderer_.make_texture(img), img.width, img.height, 0};
    it = cache_.emplace(std::move(key), std::move(c)).first;
  }
  it->second.used = world_.frame();
  return &it->second;
}

void TextRenderer::draw(double x, double y, std::string_view text, int wrap_width) {
  draw_ext(x, y, text, 1, 1, 0, renderer_.colour(), renderer_.alpha(), wrap_width);
}

void TextRenderer::draw_ext(double x, double y, std::string_view text, double xscale, double yscale,
                            double angle, std::uint32_t rgb, double alpha, int wrap_width) {
  if (text.empty()) return;
  const Cached* c = cached(text, wrap_width);
  if (!c->texture) return;
  double ox = offset(halign_, c->w), oy = offset(valign_, c->h);
  // The picture's corner is rounded, not the anchor: 81 pixels centred at x = 100 would start at
  // 59.5, so the start becomes 60 and x 100.5.
  if (xscale == 1 && yscale == 1 && angle == 0) {
    // Whole pixels keep the glyphs sharp.
    x = std::round(x - ox) + ox;
    y = std::round(y - oy) + oy;
  }
  renderer_.draw_texture({c->texture, 0, 0, 1, 1}, c->w, c->h, ox, oy, x, y, xscale, yscale, angle, rgb,
                         alpha);
}

TextSize TextRenderer::measure(std::string_view text, int wrap_width) {
  if (text.empty()) return {};
  return engine().measure(text, spec_for(font_), wrap_width);
}

// A 100 x 40 text in a 200 x 50 box gives min(2, 1.25) = 1.25. A text without size gives 1, which
// also avoids dividing by zero.
double TextRenderer::scale_to_fit(double box_w, double box_h, std::string_view text) {
  TextSize s = measure(text);
  if (s.w <= 0 || s.h <= 0) return 1;
  return std::min(box_w / s.w, box_h / s.h);
}

OwnedSprite TextRenderer::make_image(std::string_view text, int size, bool bold, int wrap_width,
                                     HAlign align) {
  Image img = engine().render(text, spec_for(font_, size, bold), wrap_width, align);
  // A texture of its own: text pictures come and go with the screens, and space on an atlas
  // page is not given back while any picture on that page lasts.
  int id = renderer_.add_sprite(img, 1, false);
  return OwnedSprite(renderer_, id);
}

int TextRenderer::fit_size(std::string_view text, int size, bool bold, int box_w, int box_h) {
  // Sizes drop by about 8% a step, such as 100, 92, 84, and the first that fits is taken; sizes in
  // between are not tried.
  for (int s = std::max(1, size); s > 4; s = std::min(s - 1, static_cast<int>(s * 0.92))) {
    TextSize m = engine().measure(text, spec_for(font_, s, bold), box_w);
    if (m.w <= box_w && m.h <= box_h) return s;
  }
  // Reached when no size above 4 fitted or size was 4 or less to begin with; the result is not
  // measured.
  return std::min(4, std::max(1, size));
}

void TextRenderer::frame_end(World& world) {
  const std::uint64_t now = world.frame();
  // A text last drawn 120 frames ago stays, one from 121 frames ago goes. The size limit is then
  // met by dropping the least recently drawn.
  std::erase_if(cache_, [&](const auto& kv) { return now - kv.second.used > kUnusedFrames; });
  while (cache_.size() > kMaxCached) {
    auto oldest = std::min_element(cache_.begin(), cache_.end(), [](const auto& a, const auto& b) {
      return a.second.used < b.second.used;
    });
    cache_.erase(oldest);
  }
}

TextRenderer* install_text(World& world) {
  Renderer* r = Renderer::of(world);
  if (!r) return nullptr;
  TextRenderer& t = world.install<TextRenderer>(world, *r);
  // An entry named "default" replaces font 0. The language stays empty because spec_for fills it
  // in.
  for (const FontEntry& f : asset_manifest(world).fonts)
    t.add_font(f.name, FontSpec{f.families, f.size, f.bold, ""});
  return &t;
}

}  // namespace rt
