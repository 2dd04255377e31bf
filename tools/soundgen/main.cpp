// soundgen: makes every sound of the inventory as Ogg Vorbis in the data folder.
//   soundgen INVENTORY_DIR DATA_DIR CACHE_DIR
// Effects, horns and music are synthesised; voice clips are spoken by espeak-ng. A file is encoded
// again only when its samples (or, for a voice clip, its words and voice) changed since the last
// run, so a rebuild after a small change only redoes what it changed.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

#include "tools/inventory/Inventory.h"
#include "tools/soundgen/Ogg.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Voice.h"

namespace fs = std::filesystem;

namespace {

uint64_t hash(const void* data, size_t n, uint64_t h = 1469598103934665603ULL) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ULL;
  return h;
}

std::string read_text(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_text(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

bool up_to_date(const fs::path& file, const fs::path& stamp, const std::string& key) {
  return fs::exists(file) && fs::exists(stamp) && read_text(stamp) == key;
}

// Returns true when the file was (re)made.
bool make(const inventory::Sound& s, const fs::path& data, const fs::path& cache) {
  const fs::path file = data / s.file, stamp = cache / (s.file + ".key");
  if (s.synth == "voice") {
    const std::string words = s.voice + "\n" + s.text + "\nespeak -s145 -p70";
    const std::string key = std::to_string(hash(words.data(), words.size()));
    if (up_to_date(file, stamp, key)) return false;
    int rate = 22050;
    snd::Buffer b = snd::speak(s.voice, s.text, &rate);
    snd::normalize(b, 0.8);
    snd::write_ogg(b, rate, file);
    write_text(stamp, key);
    return true;
  }
  const snd::Sound sound = snd::recipe(s.synth);
  const std::string key = std::to_string(hash(sound.samples.data(), sound.samples.size() * sizeof(float)));
  if (up_to_date(file, stamp, key)) return false;
  snd::write_ogg(sound.samples, snd::kRate, file);
  write_text(stamp, key);
  return true;
}

unsigned job_count() {
  unsigned n = std::max(1u, std::thread::hardware_concurrency());
  if (const char* j = std::getenv("HILLHOP_JOBS")) n = std::max(1, std::atoi(j));
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: soundgen INVENTORY_DIR DATA_DIR CACHE_DIR\n";
    return 2;
  }
  try {
    const auto inv = inventory::load(argv[1]);
    const fs::path data = argv[2], cache = argv[3];
    std::atomic<size_t> next{0};
    std::atomic<int> made{0};
    std::mutex lock;
    std::vector<std::string> errors;
    auto work = [&] {
      for (size_t i; (i = next++) < inv.sounds.size();) {
        try {
          made += make(inv.sounds[i], data, cache);
        } catch (const std::exception& e) {
          std::lock_guard<std::mutex> g(lock);
          errors.push_back(inv.sounds[i].file + ": " + e.what());
        }
      }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < job_count(); ++t) threads.emplace_back(work);
    for (auto& t : threads) t.join();
    for (const auto& e : errors) std::cerr << "soundgen: " << e << "\n";
    std::cout << "soundgen: " << made << " of " << inv.sounds.size() << " sounds made\n";
    return errors.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "soundgen: " << e.what() << "\n";
    return 1;
  }
}
