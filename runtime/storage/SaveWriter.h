#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace rt {

// The protected stores' saves with their syncs off the game's thread. A save writes the whole
// new file beside the store at once, unsynced, so that it is with the system before the call
// returns and a crash of the game cannot lose it (the next start finishes it:
// protected_store::finish_cut_off_save). The writer's thread then keeps the previous copy,
// syncs the file and renames it over the store, one save after another in the order given, so
// a store on disc is always the old one or the new one, each synced before it took the name.
// Saves still being synced are finished before a read of their store and when the writer goes
// (the world ends with the game). Until background() is switched on it saves as
// protected_store::save does.
class SaveWriter {
 public:
  SaveWriter() = default;
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;
  ~SaveWriter();

  void set_background(bool on) { background_ = on; }
  bool background() const { return background_; }

  // False, with the reason in *error, when the new file cannot be written; a failure of a later
  // step comes from take_failures.
  bool save(const std::filesystem::path& file, const nlohmann::json& map, std::string* error = nullptr);
  // Waits until every save of file handed over has been synced and renamed (or failed).
  void finish(const std::filesystem::path& file);
  void finish_all();
  // Finishes every save handed over, stops the thread and writes the failures nobody took to
  // stderr: what the writer does when it goes, for a process that ends without letting it go.
  void stop();
  // "<file name> (<reason>)" for every save that failed on the writer's thread since the last call.
  std::vector<std::string> take_failures();

 private:
  struct Job {
    std::filesystem::path file;
    std::optional<std::filesystem::path> written;  // none: an unchanged map
  };
  void hand_over(Job job);
  void run();
  std::optional<std::string> expected_text(const std::filesystem::path& file) const;

  bool background_ = false;
  unsigned next_number_ = 0;
  // What each store saved by this writer holds once its saves are through (the game's thread only).
  std::map<std::filesystem::path, std::string> expected_;

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<Job> jobs_;
  std::map<std::filesystem::path, int> pending_;
  std::vector<std::pair<std::filesystem::path, std::string>> failures_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace rt
