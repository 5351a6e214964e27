/*
 * Checks that alpha falls in a straight line while the colour stays, with the clock passed in: 0.8
 * over 0.4 s is 0.6 after 0.1 s.
 */
#include <gtest/gtest.h>

#include "platform/render/ScreenFlash.h"

namespace platform {
namespace {

TEST(ScreenFlash, FadesFromItsColourToNothingAndANewFlashReplacesIt) {
  ScreenFlash flash;
  EXPECT_EQ(flash.ColorAt(0.0), Color::Clear());
  flash.Start({1.0f, 0.0f, 0.0f, 0.8f}, 0.4f, 10.0);
  EXPECT_FLOAT_EQ(flash.ColorAt(10.0).a, 0.8f);
  EXPECT_FLOAT_EQ(flash.ColorAt(10.1).a, 0.6f);
  EXPECT_EQ(flash.ColorAt(10.1).r, 1.0f);
  EXPECT_FALSE(flash.IsShowingAt(10.4));
  flash.Start(Color::White(), 1.0f, 10.2);
  EXPECT_FLOAT_EQ(flash.ColorAt(10.7).a, 0.5f);
}

}  // namespace
}  // namespace platform
