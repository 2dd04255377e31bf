#include "runtime/storage/Files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include <unistd.h>

namespace rt {

std::optional<std::string> read_text_file(const std::filesystem::path& file) {
  if (!file_exists(file)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  try {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  return text;
}

bool write_text_file(const std::filesystem::path& file, std::string_view text) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path tmp = file;
  tmp += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::filesystem::rename(tmp, file, ec);
  if (ec) std::filesystem::remove(tmp, ec);
  return !ec;
}

bool file_exists(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

TextLines split_lines(std::string_view text) {
  TextLines out;
  out.ends_with_eol = text.empty() || text.back() == '\n' || text.back() == '\r';
  bool eol_seen = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\n' && c != '\r') continue;
    std::size_t len = (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    if (!eol_seen) {
      out.eol = std::string(text.substr(i, len));
      eol_seen = true;
    }
    out.lines.emplace_back(text.substr(start, i - start));
    i += len - 1;
    start = i + 1;
  }
  if (start < text.size()) out.lines.emplace_back(text.substr(start));
  return out;
}

std::string join_lines(const TextLines& text) {
  std::string out;
  for (std::size_t i = 0; i < text.lines.size(); ++i) {
    out += text.lines[i];
    if (i + 1 < text.lines.size() || text.ends_with_eol) out += text.eol;
  }
  return out;
}

bool name_matches(std::string_view name, std::string_view pattern) {
  // Iterative wildcard match with one backtrack point.
  std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

namespace {
template <class Keep>
std::vector<std::string> list_entries(const std::filesystem::path& dir, Keep keep) {
  std::vector<std::string> out;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (keep(*it)) out.push_back(it->path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

std::vector<std::string> list_files(const std::filesystem::path& dir, std::string_view pattern) {
  return list_entries(dir, [&](const std::filesystem::directory_entry& e) {
    std::error_code ec;
    return e.is_regular_file(ec) && name_matches(e.path().filename().string(), pattern);
  });
}

std::vector<std::string> list_dirs(const std::filesystem::path& dir) {
  return list_entries(dir, [](const std::filesystem::directory_entry& e) {
    std::error_code ec;
    return e.is_directory(ec);
  });
}

}  // namespace rt
