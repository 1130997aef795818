#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>

#include "study/CampaignRuns.h"
#include "study/SideBySide.h"

namespace vantu {
namespace {

TEST(CampaignRunsTest, RunsGoSeedBySeedAndSharesSplitThemWithoutOverlap) {
  TCampaign campaign;
  campaign.Seeds = {3, 1};
  campaign.Conditions.resize(2);
  campaign.Conditions[0].Name = "a";
  campaign.Conditions[1].Name = "b";
  const std::vector<TCampaignRun> runs = CampaignRuns(campaign, "out");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[1].Folder, std::filesystem::path("out/b/seed-3"));
  EXPECT_EQ(runs[2].Label(), "a/seed-1");
  EXPECT_EQ(runs[2].Parameters().RandSeed, "1");

  std::multiset<std::string> shared;
  for (int i = 1; i <= 3; ++i) {
    for (const TCampaignRun& run : ShareOf(runs, ParseShard(std::to_string(i) + "/3"))) {
      shared.insert(run.Label());
    }
  }
  EXPECT_EQ(shared, (std::multiset<std::string>{"a/seed-1", "a/seed-3", "b/seed-1", "b/seed-3"}));
  for (const char* shard : {"0/2", "3/2", "1", "1/", "a/2", "-1/2", "1/2x"}) {
    EXPECT_THROW(ParseShard(shard), ECampaignError) << shard;
  }
}

TEST(SideBySideTest, WholeRunsOnOneThreadEachUntilFewerRunsThanThreadsAreLeft) {
  EXPECT_EQ(ThreadsForNextRun(4, 9), 1);
  EXPECT_EQ(ThreadsForNextRun(4, 4), 1);
  EXPECT_EQ(ThreadsForNextRun(4, 3), 1);
  EXPECT_EQ(ThreadsForNextRun(4, 2), 2);
  EXPECT_EQ(ThreadsForNextRun(3, 1), 3);

  std::mutex mutex;
  int busy = 0;
  int mostBusy = 0;
  std::vector<int> threadsOfRun(7, 0);
  RunSideBySide(
      7, 3, [] { return true; },
      [&](std::size_t run, int threads) {
        {
          const std::lock_guard lock(mutex);
          busy += threads;
          mostBusy = std::max(mostBusy, busy);
          threadsOfRun[run] = threads;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::lock_guard lock(mutex);
        busy -= threads;
      });
  EXPECT_LE(mostBusy, 3);
  EXPECT_TRUE(std::all_of(threadsOfRun.begin(), threadsOfRun.end(), [](int t) { return t >= 1; }));
  EXPECT_EQ(std::count(threadsOfRun.begin(), threadsOfRun.begin() + 5, 1), 5);

  std::atomic<int> started = 0;
  RunSideBySide(
      5, 1, [&] { return started < 2; }, [&](std::size_t, int) { ++started; });
  EXPECT_EQ(started, 2);
}

}  // namespace
}  // namespace vantu
