#include <gtest/gtest.h>
TEST(ClawGrabRate, Placeholder) {}
