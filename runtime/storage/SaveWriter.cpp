/*
 * With background on, a save is split between two threads: the caller encodes the map and writes a
 * temporary file, and one worker commits the queued jobs in order. The mutex guards the queue, the
 * pending counts and the failures while the worker runs. The expected texts belong to the caller's
 * thread and take no lock.
 */
#include "runtime/storage/SaveWriter.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdio>

#include "runtime/storage/Files.h"
#include "runtime/storage/ProtectedStore.h"

namespace rt {

SaveWriter::~SaveWriter() { stop(); }

// A second call finds no thread to join and no failures left, so the destructor may follow an
// explicit stop.
void SaveWriter::stop() {
  if (thread_.joinable()) {
    {
      // Without the mutex the worker could test the flag, miss the wake-up and then sleep for
      // good.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();  // the thread empties the queue before it stops
  }
  // Nobody is left to log them: the game's log goes to stderr too.
  for (const auto& [file, why] : failures_)
    std::fprintf(stderr, "store: could not save %s (%s)\n", file.filename().c_str(), why.c_str());
  failures_.clear();
}

// With text A on disc and B still queued, saving A again must count as a change, so the last text
// handed over goes before the file.
std::optional<std::string> SaveWriter::expected_text(const std::filesystem::path& file) const {
  if (auto it = expected_.find(file); it != expected_.end()) return it->second;
  return protected_store::good_current(file);
}

bool SaveWriter::save(const std::filesystem::path& file, const nlohmann::json& map, std::string* error) {
  if (!background_) return protected_store::save(file, map, error);
  std::string text = protected_store::encode(map);
  if (expected_text(file) == text) {
    hand_over({file, std::nullopt});
    return true;
  }
  // Numbered, so that the saves of one game sort in their order.
  char number[16];
  // Padded with zeros so that names sort as numbers: process 41 first writes
  // "progress.map.tmp41-00000000".
  std::snprintf(number, sizeof number, "-%08u", next_number_++);
  auto written = file;
  written += ".tmp" + std::to_string(::getpid()) + number;
  if (!write_unsynced(written, text, error)) return false;
  expected_[file] = std::move(text);
  hand_over({file, written});
  return true;
}

void SaveWriter::hand_over(Job job) {
  {
    std::lock_guard lock(mutex_);
    // Counted before the move below, which may leave job.file empty.
    ++pending_[job.file];
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

void SaveWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and everything handed over is done
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // The commit syncs to disc, so the mutex is released to let the game hand over more saves
    // meanwhile.
    lock.unlock();
    std::string why;
    const bool ok = protected_store::commit(job.file, job.written, &why);
    lock.lock();
    if (!ok) failures_.emplace_back(job.file, why);
    // finish looks only for the key, so a count of zero must not stay: two saves go 2, 1, gone.
    if (--pending_[job.file] == 0) pending_.erase(job.file);
    done_.notify_all();
  }
}

void SaveWriter::finish(const std::filesystem::path& file) {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return !pending_.contains(file); });
}

void SaveWriter::finish_all() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return pending_.empty(); });
}

std::vector<std::string> SaveWriter::take_failures() {
  std::vector<std::pair<std::filesystem::path, std::string>> failed;
  {
    std::lock_guard lock(mutex_);
    failed.swap(failures_);
  }
  std::vector<std::string> out;
  for (const auto& [file, why] : failed) {
    expected_.erase(file);  // the store holds what it held before: the next save writes again
    out.push_back(file.filename().string() + " (" + why + ")");
  }
  return out;
}

}  // namespace rt
