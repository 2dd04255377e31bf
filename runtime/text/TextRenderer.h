#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/core/Subsystem.h"
#include "runtime/gfx/OwnedSprite.h"
#include "runtime/gfx/Texture.h"
#include "runtime/text/TextEngine.h"

namespace rt {

class Renderer;
class World;

// Text on screen: fonts by name, the current font and alignment, drawing in the renderer's
// colour and alpha, and text pictures. Drawn texts are kept as textures while they are in
// use, so an unchanged text is set only once.
class TextRenderer : public Subsystem {
 public:
  TextRenderer(World& world, Renderer& renderer);
  ~TextRenderer() override;
  static TextRenderer* of(World& world);

  // --- fonts (font 0 is the built-in default) ---
  int add_font(const std::string& name, FontSpec face);
  int find_font(const std::string& name) const;  // -1 when there is none
  const FontSpec& font_spec(int font) const;
  void set_font(int font) { font_ = font >= 0 && font < static_cast<int>(fonts_.size()) ? font : 0; }
  int font() const { return font_; }
  void set_halign(HAlign a) { halign_ = a; }
  void set_valign(VAlign a) { valign_ = a; }
  HAlign halign() const { return halign_; }
  VAlign valign() const { return valign_; }
  // The game's language code ("ja", "zh"…): picks the forms of Han characters.
  void set_language(std::string lang) { lang_ = std::move(lang); }
  const std::string& language() const { return lang_; }

  // --- drawing, in the current font, aligned at (x, y) ---
  void draw(double x, double y, std::string_view text, int wrap_width = 0);
  void draw_ext(double x, double y, std::string_view text, double xscale, double yscale, double angle,
                std::uint32_t rgb, double alpha, int wrap_width = 0);
  TextSize measure(std::string_view text, int wrap_width = 0);
  // One factor for both axes at which text, in the current font, fits inside box_w x box_h.
  double scale_to_fit(double box_w, double box_h, std::string_view text);

  // --- text pictures: white, origin at the centre, owned by the caller ---
  // The current font's families at size px, lines wrapped at wrap_width (0: only at '\n').
  OwnedSprite make_image(std::string_view text, int size, bool bold = false, int wrap_width = 0,
                         HAlign align = HAlign::centre);
  // The largest size up to size at which text, wrapped at box_w, fits inside box_w x box_h.
  int fit_size(std::string_view text, int size, bool bold, int box_w, int box_h);

  // The engine, its start-up failure (no fonts, no SDL_ttf) logged at the first use.
  TextEngine& engine();
  std::size_t cached_texts() const { return cache_.size(); }
  void frame_end(World& world) override;

 private:
  struct Cached {
    std::shared_ptr<Texture> texture;
    int w = 0, h = 0;
    std::uint64_t used = 0;
  };
  FontSpec spec_for(int font, int size = 0, bool bold = false) const;
  const Cached* cached(std::string_view text, int wrap_width);

  World& world_;
  Renderer& renderer_;
  TextEngine engine_;
  bool engine_checked_ = false;
  std::vector<std::pair<std::string, FontSpec>> fonts_;
  int font_ = 0;
  HAlign halign_ = HAlign::left;
  VAlign valign_ = VAlign::top;
  std::string lang_;
  std::unordered_map<std::string, Cached> cache_;
};

// Installs text drawing with the asset list's fonts (after the renderer); none without one.
TextRenderer* install_text(World& world);

}  // namespace rt
