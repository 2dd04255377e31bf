/*
 * Exercises the remote asset service on a small data folder: listing packs, downloading,
 * cancelling and failing. A download call answers at once with JSON text whose "r" says whether it
 * started; progress and outcome then arrive as async messages while the harness steps frames. The
 * listener keeps those messages in order, and the tests judge a download by them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/network_state.h"
#include "platform/remote_assets_sdk.h"
#include "runtime/harness/Harness.h"
#include "support/DataRoot.h"

namespace sdk {
namespace {

// Keeps every message of the remote asset service.
class Listener : public rt::Instance {
 public:
  void on_async(const nlohmann::json& m) override {
    if (m.value("id", "") == "remote_assets") heard.push_back(m);
  }
  std::vector<nlohmann::json> heard;
};

// A data folder with packs of clips for de (300 bytes) and fr, a folder without clips and a
// loose file, and the service joined to the frame loop.
class RemoteAssetsTest : public ::testing::Test {
 protected:
  // options() runs while the harness is being built, so the pack files exist before the service is
  // installed. The listener is created before a test can start a download, so it misses no
  // message.
  RemoteAssetsTest() : harness(options()) {
    rt::RoomDef room;
    room.id = 1;
    world().add_room(room);
    world().start_in(1);
    install_remote_assets(world());
    listener = &world().create<Listener>(0, 0);
  }
  rt::HarnessOptions options() {
    // The two clips make 100 + 200 = 300 bytes, the total that the progress checks count on.
    data.write("sound/de/hello.ogg", std::string(100, 'a'));
    data.write("sound/de/go.ogg", std::string(200, 'b'));
    data.write("sound/fr/hello.ogg");
    data.write("sound/notes/readme.txt");
    data.write("sound/loose.ogg");
    rt::HarnessOptions o;
    o.data_root = data.dir.path();
    return o;
  }
  rt::World& world() { return harness.world(); }
  std::vector<std::string> listing(const char* folder) {
    std::vector<std::string> names;
    // find_next takes only the world and carries on from the last find_start; an empty name ends
    // the listing.
    for (auto n = remote_assets_find_start(world(), folder); !n.empty(); n = remote_assets_find_next(world()))
      names.push_back(n);
    return names;
  }
  std::string download(const char* path) {
    return nlohmann::json::parse(remote_assets_download(world(), path)).value("r", "");
  }
  std::vector<std::string> statuses() const {
    std::vector<std::string> s;
    for (const auto& m : listener->heard) s.push_back(m.value("status", ""));
    return s;
  }

  // Must stay declared before harness, whose construction calls options() and writes into this
  // folder. Destruction runs the other way round, so the folder also outlives the harness.
  support::DataRoot data;
  rt::Harness harness;
  Listener* listener = nullptr;
};

TEST_F(RemoteAssetsTest, ListsTheFoldersThatHoldClips) {
  EXPECT_EQ(listing("./sound/"), (std::vector<std::string>{"de", "fr"}));
  EXPECT_EQ(listing("sound"), (std::vector<std::string>{"de", "fr"}));
  EXPECT_EQ(remote_assets_find_next(world()), "");  // over, and stays over
  EXPECT_TRUE(listing("./music/").empty());
  EXPECT_TRUE(listing("../").empty());
}

TEST_F(RemoteAssetsTest, ADownloadReportsGrowingProgressOverFramesThenCompletes) {
  remote_assets_keep_off_device(world(), "sound/de");
  EXPECT_FALSE(remote_assets_on_device(world(), "sound/de"));
  ASSERT_EQ(download("sound/de"), "start");
  harness.step(kDownloadFrames / 2);
  ASSERT_FALSE(listener->heard.empty());
  EXPECT_EQ(statuses().back(), "download");
  // Starts below zero, so that a first report of 0 bytes still counts as growth.
  double last = -1;
  for (const auto& m : listener->heard) {
    EXPECT_EQ(m["total_size"], 300);
    EXPECT_GT(m["downloaded_size"].get<double>(), last);
    last = m["downloaded_size"];
  }
  EXPECT_LT(last, 300);
  // Two frames over the full length, so that both the last progress report and the completion have
  // arrived.
  harness.step(kDownloadFrames / 2 + 2);
  ASSERT_GE(listener->heard.size(), 2u);
  // The full size is reported as progress first; the completion is a separate message after it.
  EXPECT_EQ(listener->heard[listener->heard.size() - 2]["downloaded_size"], 300);
  EXPECT_EQ(statuses().back(), "complete");
  EXPECT_TRUE(remote_assets_on_device(world(), "sound/de"));
  EXPECT_FALSE(remote_assets_downloading(world()));
}

TEST_F(RemoteAssetsTest, ACancelledDownloadSaysNothingMore) {
  remote_assets_keep_off_device(world(), "sound/de");
  ASSERT_EQ(download("sound/de"), "start");
  harness.step(10);
  remote_assets_cancel(world());
  // Counted after the cancel. Twice the length of a download then passes, so a late progress
  // report or outcome would show as a larger count.
  const auto heard = listener->heard.size();
  harness.step(kDownloadFrames * 2);
  EXPECT_EQ(listener->heard.size(), heard);
  EXPECT_FALSE(remote_assets_on_device(world(), "sound/de"));
  EXPECT_EQ(download("sound/fr"), "start");  // the service is free again
}

TEST_F(RemoteAssetsTest, ScriptedFailureAndTheNetworkGoingEndTheDownloadWithAnError) {
  remote_assets_fail_at(world(), 0.5);
  ASSERT_EQ(download("sound/de"), "start");
  harness.step(kDownloadFrames);
  EXPECT_EQ(statuses().back(), "error");
  // The message before the error is a progress report, and failing at 0.5 keeps it to half of 300
  // bytes, 150.
  EXPECT_LE(listener->heard[listener->heard.size() - 2]["downloaded_size"].get<double>(), 150);
  const auto seen = statuses();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "complete"), 0);

  // Takes the scripted failure back and empties the list, so that the error seen below can only
  // come from the network going.
  remote_assets_fail_at(world(), std::nullopt);
  listener->heard.clear();
  ASSERT_EQ(download("sound/de"), "start");
  harness.step(10);
  set_online(world(), false);
  harness.step(2);
  EXPECT_EQ(statuses().back(), "error");
  EXPECT_FALSE(remote_assets_downloading(world()));
}

TEST_F(RemoteAssetsTest, RefusedDownloadsAnswerAnErrorAndReportNothing) {
  EXPECT_EQ(download("sound/notes"), "error");  // no clips: no pack
  EXPECT_EQ(download("sound/xx"), "error");
  EXPECT_EQ(download("../sound/de"), "error");
  ASSERT_EQ(download("sound/de"), "start");
  EXPECT_EQ(download("sound/fr"), "error");  // one at a time
  // Cancelled before a frame has run, so even the accepted download has sent nothing and the list
  // can be empty at the end. It also frees the service, so the next refusal is for being offline
  // and not for being busy.
  remote_assets_cancel(world());
  set_online(world(), false);
  EXPECT_EQ(nlohmann::json::parse(remote_assets_download(world(), "sound/de"))["reason"], "offline");
  harness.step(kDownloadFrames);
  EXPECT_TRUE(listener->heard.empty());
}

}  // namespace
}  // namespace sdk
