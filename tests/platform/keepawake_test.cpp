#include <gtest/gtest.h>

#include "platform/pl_keepawake.h"

namespace keepawake_test {

// With a system bus and logind the lock is held until released; without one
// the calls do nothing. Either way release leaves no lock and may repeat.
TEST(PlatformKeepAwake, LockIsHeldUntilReleased)
{
    const bool held = platform::InhibitSleep("Brivex Kavo tests", "test");
    EXPECT_EQ(platform::SleepInhibited(), held);
    EXPECT_EQ(platform::InhibitSleep("Brivex Kavo tests", "again"), held);  // replaces, no second lock
    platform::ReleaseSleepInhibit();
    EXPECT_FALSE(platform::SleepInhibited());
    platform::ReleaseSleepInhibit();
    EXPECT_FALSE(platform::SleepInhibited());
}

}  // namespace keepawake_test
