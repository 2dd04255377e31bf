// artgen: writes the registry manifest, draws every picture of the inventory and writes the
// skeletal sprites, into the data folder.
//   artgen manifest INVENTORY_DIR DATA_DIR
//   artgen pictures INVENTORY_DIR DATA_DIR CACHE_DIR
//   artgen skeletons INVENTORY_DIR DATA_DIR
// Pictures are drawn as SVG and rasterised with librsvg. A picture is redrawn only when its SVG
// text changed since the last run (its hash is kept in the cache folder), so a rebuild after a
// small change of the generator only rasterises what it changed.
#include <librsvg/rsvg.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

#include "tools/artgen/Draw.h"
#include "tools/artgen/Skeletons.h"
#include "tools/inventory/Manifest.h"

namespace fs = std::filesystem;

namespace {

// Frames are laid side by side in one strip: with w = 64 and three frames the document is 192 wide
// and the frames start at x = 0, 64 and 128. Each frame is seeded from the file name plus its
// number, not from a clock, so an unchanged picture can give the same text again, which the key
// check in pictures() depends on.
std::string svg_document(const inventory::Picture& pic, const inventory::Inventory& inv, int w, int h) {
  auto draw = art::drawer(pic.art.value("kind", ""));
  if (!draw) throw std::runtime_error(pic.file + ": unknown art kind " + pic.art.dump());
  std::string body;
  for (int i = 0; i < pic.frames; ++i) {
    art::Ctx ctx{inv, pic.art, i, double(w), double(h), art::Random(art::hash(pic.file) + i)};
    const std::string clip = art::f("frame%d", i);
    // Ids are shared by the whole document, so each frame needs its own clip name. The clip is
    // applied inside the translated group, which is why its rectangle starts at 0 for every frame;
    // without it, drawing past the frame edge would show in the neighbour.
    body += art::f("<clipPath id='%s'><rect x='0' y='0' width='%d' height='%d'/></clipPath>", clip.c_str(), w, h);
    body += art::f("<g transform='translate(%d 0)'><g clip-path='url(#%s)'>", i * w, clip.c_str()) + draw(ctx) + "</g></g>";
  }
  return art::f("<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' viewBox='0 0 %d %d'>", w * pic.frames, h,
                w * pic.frames, h) +
         body + "</svg>";
}

// Here w is the width of the whole strip, not of one frame.
void rasterise(const std::string& svg, int w, int h, const fs::path& png) {
  GError* err = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
  if (!handle) throw std::runtime_error(png.string() + ": SVG rejected: " + (err ? err->message : "?"));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, double(w), double(h)};
  const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!ok) {
    cairo_surface_destroy(surface);
    throw std::runtime_error(png.string() + ": render failed: " + (err ? err->message : "?"));
  }
  fs::create_directories(png.parent_path());
  // The PNG is written under a temporary name and renamed when complete, so an interrupted write
  // never leaves a partial file that the existence check in pictures() would accept.
  const fs::path tmp = png.string() + ".tmp";
  const auto status = cairo_surface_write_to_png(surface, tmp.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(png.string() + ": cannot write PNG");
  fs::rename(tmp, png);
}

// A file that cannot be opened reads as an empty string rather than an error.
std::string read_text(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_text(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  const fs::path tmp = p.string() + ".tmp";
  {
    // The stream lives in its own block so that it is flushed and closed before the rename.
    std::ofstream out(tmp);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + p.string());
  }
  fs::rename(tmp, p);
}

// The environment variable overrides the detected count. Zero, a negative number or text without a
// leading number gives one job, as does a machine whose thread count is reported as 0.
unsigned job_count() {
  unsigned n = std::max(1u, std::thread::hardware_concurrency());
  if (const char* j = std::getenv("HILLHOP_JOBS")) n = std::max(1, std::atoi(j));
  return n;
}

int pictures(const inventory::Inventory& inv, const fs::path& data, const fs::path& cache) {
  std::atomic<size_t> next{0};
  std::atomic<int> drawn{0};
  std::mutex errors_lock;
  std::vector<std::string> errors;
  auto work = [&] {
    // The atomic increment hands each index to exactly one thread, so threads that get quick
    // pictures simply take more of them.
    for (size_t i; (i = next++) < inv.pictures.size();) {
      const auto& pic = inv.pictures[i];
      try {
        const auto [w, h] = art::natural_size(pic, inv);
        const std::string svg = svg_document(pic, inv, w, h);
        // The strip size is part of the key: w = 64, three frames and h = 48 give 16 hex digits
        // followed by " 192x48".
        const std::string key = art::f("%016llx %dx%d", (unsigned long long)art::hash(svg), w * pic.frames, h);
        const fs::path png = data / pic.file, stamp = cache / (pic.file + ".key");
        // Both files must exist, so deleting either the picture or its stamp forces a redraw.
        if (fs::exists(png) && fs::exists(stamp) && read_text(stamp) == key) continue;
        rasterise(svg, w * pic.frames, h, png);
        // The stamp goes last. If rasterising throws, the old key stays and the next run tries
        // again.
        write_text(stamp, key);
        ++drawn;
      } catch (const std::exception& e) {
        // An exception leaving a thread function would end the program, so it is stored here and
        // the thread moves on to its next picture.
        std::lock_guard<std::mutex> lock(errors_lock);
        errors.push_back(e.what());
      }
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < job_count(); ++t) threads.emplace_back(work);
  for (auto& t : threads) t.join();
  // All threads have been joined, so the list is read without the lock.
  for (const auto& e : errors) std::cerr << "artgen: " << e << "\n";
  std::cout << "artgen: " << drawn << " of " << inv.pictures.size() << " pictures drawn\n";
  return errors.empty() ? 0 : 1;
}

// A file whose text is unchanged is left alone and keeps its modification time.
int skeletons(const inventory::Inventory& inv, const fs::path& data) {
  for (const auto& k : inv.skeletons) {
    const std::string text = art::skeleton(k, inv).dump(1) + "\n";
    const fs::path out = data / k.file;
    if (!fs::exists(out) || read_text(out) != text) write_text(out, text);
  }
  return 0;
}

}  // namespace

// The exit code is 2 for wrong usage, 1 when something failed and 0 on success.
int main(int argc, char** argv) {
  try {
    if (argc < 4) {
      std::cerr << "usage: artgen manifest|pictures|skeletons INVENTORY_DIR DATA_DIR [CACHE_DIR]\n";
      return 2;
    }
    const std::string cmd = argv[1];
    const auto inv = inventory::load(argv[2]);
    const fs::path data = argv[3];
    if (cmd == "manifest") {
      write_text(data / "assets.json", inventory::manifest(inv).dump(1) + "\n");
      return 0;
    }
    if (cmd == "pictures" && argc >= 5) return pictures(inv, data, argv[4]);
    if (cmd == "skeletons") return skeletons(inv, data);
    std::cerr << "artgen: unknown command " << cmd << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "artgen: " << e.what() << "\n";
    return 1;
  }
}
