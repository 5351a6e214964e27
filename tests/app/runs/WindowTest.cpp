#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/support/ProgramRun.h"

namespace app {
namespace {

using testing::FreshFolder;
using ::testing::HasSubstr;
using testing::ProgramRun;
using testing::Quoted;

// A PNG's pixels as colours of 3 bits a channel, so the same scene drawn by two GL stacks (or
// a frame apart) falls into the same bins.
struct Colours {
  int width = 0;
  int height = 0;
  std::vector<int> bins;  // one a pixel, rows from the top

  static Colours Load(const std::filesystem::path& file) {
    Colours colours;
    int channels = 0;
    const std::unique_ptr<unsigned char, decltype(&stbi_image_free)> data{
        stbi_load(file.c_str(), &colours.width, &colours.height, &channels, 3), &stbi_image_free};
    if (data == nullptr) {
      return colours;
    }
    const std::size_t pixels = static_cast<std::size_t>(colours.width) * colours.height;
    for (std::size_t at = 0; at < pixels; ++at) {
      const unsigned char* p = data.get() + at * 3;
      colours.bins.push_back((p[0] >> 5) << 6 | (p[1] >> 5) << 3 | (p[2] >> 5));
    }
    return colours;
  }

  std::array<double, 512> Shares() const {
    std::array<double, 512> shares{};
    for (const int bin : bins) {
      shares[static_cast<std::size_t>(bin)] += 1.0 / static_cast<double>(bins.size());
    }
    return shares;
  }

  // The colours that cover at least this share of the picture each.
  std::size_t ColoursOver(double share) const {
    const std::array<double, 512> shares = Shares();
    return static_cast<std::size_t>(
        std::count_if(shares.begin(), shares.end(), [share](double s) { return s >= share; }));
  }
  double LargestShare() const {
    const std::array<double, 512> shares = Shares();
    return *std::max_element(shares.begin(), shares.end());
  }
};

// The share of the pixels whose colours the two pictures have in common.
double CommonShare(const Colours& a, const Colours& b) {
  const std::array<double, 512> first = a.Shares();
  const std::array<double, 512> second = b.Shares();
  double common = 0.0;
  for (std::size_t bin = 0; bin < first.size(); ++bin) {
    common += std::min(first[bin], second[bin]);
  }
  return common;
}

// The real window, under a virtual X server, with a mouse click put on SDL's event queue: the
// window has no bot, so its picture of the run comes only once the click has gone through the
// window's events and input to the start screen; the picture is the game as the offscreen
// renderer draws the same moment, not a blank or black window.
TEST(WindowTest, TheWindowShowsTheRunItsClickStarted) {
  if (ProgramRun::Shell("sh -c 'command -v xvfb-run' > /dev/null").exitCode != 0) {
    GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb, in scripts/packages.txt): "
                    "the window test needs a virtual X server";
  }
  const std::filesystem::path folder = FreshFolder("window");
  const std::filesystem::path window = folder / "window.png";
  const std::filesystem::path offscreen = folder / "offscreen.png";
  const std::string moment = "run+30:";
  // A second click in case the first came before the start screen took clicks (the run is on
  // by then, and a click in the middle of the track only steers by nothing). No sound device on
  // a test machine; a minute at most, however the display behaves. Under
  // LeakSanitizer, what the desktop's libraries keep at exit (D-Bus, the GL driver SDL unloads)
  // is not the game's: the headless and offscreen tests look for the game's leaks.
  const ProgramRun shown = ProgramRun::Shell(
      "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" xvfb-run -a -s "
      "'-screen 0 720x1280x24' env SDL_AUDIODRIVER=dummy timeout 60 " +
      Quoted(KORVANE_PROGRAM) +
      " --window --click-at 30:270,480 --click-at 120:270,480 --frames 900 --data-dir " +
      Quoted(folder / "window-data") + " --screenshot-at " + Quoted(moment + window.string()) +
      " 2>&1");
  ASSERT_EQ(shown.exitCode, 0) << shown.output;
  EXPECT_THAT(shown.output, HasSubstr("screenshot: " + window.string() + " (540x960)"));
  const ProgramRun drawn =
      ProgramRun::Start("--data-dir " + Quoted(folder / "offscreen-data") + " --screenshot-at " +
                        Quoted(moment + offscreen.string()));
  ASSERT_EQ(drawn.exitCode, 0) << drawn.output;

  const Colours inWindow = Colours::Load(window);
  const Colours drawnOffscreen = Colours::Load(offscreen);
  ASSERT_EQ(inWindow.width, 540);
  ASSERT_EQ(inWindow.height, 960);
  // Not blank, not one colour: a scene under a HUD of several colours.
  EXPECT_GE(inWindow.ColoursOver(0.001), 5u);
  EXPECT_LE(inWindow.LargestShare(), 0.9);
  EXPECT_GE(CommonShare(inWindow, drawnOffscreen), 0.6);
}

}  // namespace
}  // namespace app
