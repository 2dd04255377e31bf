/*
 * Checks that the world's clock can be fixed and released again, and that its online flag starts
 * true and can be turned off.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/network_state.h"
#include "runtime/core/World.h"

namespace {

TEST(PlatformClock, FixedDateGivesItsYearAndTheSystemClockComesBack) {
  rt::World world;
  sdk::set_now(world, 1798761600);  // 2027-01-01 00:00 UTC
  EXPECT_EQ(sdk::now(world), 1798761600);
  const int year = sdk::calendar_year(world);
  EXPECT_TRUE(year == 2026 || year == 2027) << "local time zone may still be in the old year";
  // 180 days after the start of 2000 is late June, so no time zone can shift the year.
  sdk::set_now(world, 946684800 + 180 * 86400);  // mid-2000
  EXPECT_EQ(sdk::calendar_year(world), 2000);
  sdk::use_system_clock(world);
  // The bound lies near the start of 2017, which the fixed date in 2000 would fail.
  EXPECT_GT(sdk::now(world), 1798761600 - 10LL * 365 * 86400);
}

TEST(PlatformNetwork, OnlineUntilToldOtherwise) {
  rt::World world;
  EXPECT_TRUE(sdk::is_online(world));
  sdk::set_online(world, false);
  EXPECT_FALSE(sdk::is_online(world));
}

}  // namespace
