// A plain driver for the fuzz targets where libFuzzer is not at hand (the gcc builds of the
// default suite): replays every seed file, then feeds a few thousand inputs mutated from them
// (bit flips, byte changes, cuts, repeats, runs of brackets, splices of two seeds). Under the
// sanitizer tree this finds the same class of faults as a short fuzz run, reproducibly.
//
//   fuzz_<target>_replay [-runs=N] [-seed=S] FILE_OR_FOLDER...
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Input = std::string;

void run(const Input& in) { LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(in.data()), in.size()); }

std::vector<Input> read_seeds(const std::vector<std::filesystem::path>& roots) {
  std::vector<Input> seeds;
  auto add = [&](const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  };
  for (const auto& root : roots) {
    if (std::filesystem::is_directory(root)) {
      for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_regular_file()) add(e.path());
    } else if (std::filesystem::is_regular_file(root)) {
      add(root);
    }
  }
  return seeds;
}

Input mutate(Input in, const std::vector<Input>& seeds, std::mt19937_64& rng) {
  auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); };
  static const char* const tokens[] = {"{", "}", "[", "]", "\"", ",", ":", "\n", "\\u0000", "\\ud800", "1e999",
                                       "-0", "18446744073709551616", "null", "true", "\r\n", " ", "#"};
  for (int steps = 1 + static_cast<int>(pick(4)); steps > 0; --steps) {
    std::size_t at = pick(in.size() + 1);
    switch (pick(7)) {
      case 0:
        if (!in.empty()) in[pick(in.size())] ^= static_cast<char>(1u << pick(8));
        break;
      case 1:
        if (!in.empty()) in[pick(in.size())] = static_cast<char>(rng());
        break;
      case 2:
        in.erase(at, pick(16) + 1);
        break;
      case 3:
        in.insert(at, tokens[pick(std::size(tokens))]);
        break;
      case 4:
        in.insert(at, std::string(pick(400) + 1, pick(2) ? '[' : '{'));
        break;
      case 5:
        if (at < in.size()) in.insert(at, in.substr(at, pick(64) + 1));
        break;
      default: {
        const Input& other = seeds[pick(seeds.size())];
        std::size_t from = pick(other.size() + 1);
        in = in.substr(0, at) + other.substr(from);
      }
    }
  }
  if (in.size() > (1u << 20)) in.resize(1u << 20);
  return in;
}

}  // namespace

int main(int argc, char** argv) {
  long runs = 3000;
  std::uint64_t seed = 1;
  std::vector<std::filesystem::path> roots;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("-runs=", 0) == 0)
      runs = std::stol(a.substr(6));
    else if (a.rfind("-seed=", 0) == 0)
      seed = std::stoull(a.substr(6));
    else
      roots.emplace_back(a);
  }
  auto seeds = read_seeds(roots);
  if (seeds.empty()) {
    std::fprintf(stderr, "replay: no seed files in the paths given\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  for (const auto& s : seeds) run(s);
  std::mt19937_64 rng(seed);
  for (long i = 0; i < runs; ++i) run(mutate(seeds[rng() % seeds.size()], seeds, rng));
  std::printf("replay: %zu seeds and %ld mutated inputs in %.2f s, no fault\n", seeds.size(), runs,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return 0;
}
