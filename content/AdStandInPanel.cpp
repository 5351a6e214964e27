/*
 * Runs a countdown in place of a rewarded ad and reports the outcome to whoever asked for it. Play
 * keeps the completion and starts the clock, and OnFrame runs it down. Time running out and an
 * early close both end in Finish, which hides the panel and calls the completion. playing_ guards
 * both ways out, so closing a panel that is not playing reports nothing.
 */
#include "content/AdStandInPanel.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "content/ScreenParts.h"
#include "platform/core/Log.h"
#include "platform/services/StandInRewardedAds.h"
#include "platform/ui/UiCanvas.h"

namespace Korvane::Content {

namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using namespace ScreenParts;

// Above every other canvas of the scene: while it plays, the panel takes every press.
constexpr int kSortOrder = 100;
constexpr Color kBlackout{0.03f, 0.04f, 0.09f, 0.94f};

// Null when the world has no rewarded ads service or one of another kind; the panel then attaches
// to nothing.
platform::StandInRewardedAds* StandInService(const platform::World& world) {
  return dynamic_cast<platform::StandInRewardedAds*>(world.FindService<platform::RewardedAds>());
}

}  // namespace

// Not ready during a countdown, because done_ has room for one completion.
bool AdStandInPanel::IsReady() const {
  return IsRunning() && !playing_;
}

void AdStandInPanel::Play(std::string_view placement, platform::RewardedAds::Completion done) {
  platform::LogInfo("Rewarded ad at '{}': playing the stand-in for {} s", placement, seconds);
  done_ = std::move(done);
  playing_ = true;
  remaining_ = seconds;
  if (panel) {
    panel->SetActive(true);
  }
  ShowRemaining();
}

void AdStandInPanel::Close() {
  if (playing_) {
    Finish(platform::AdResult::Skipped);
  }
}

void AdStandInPanel::OnEnable() {
  if (platform::StandInRewardedAds* ads = StandInService(GetWorld())) {
    ads->Attach(*this);
  }
}

void AdStandInPanel::OnDisable() {
  if (platform::StandInRewardedAds* ads = StandInService(GetWorld())) {
    ads->Detach(*this);
  }
  // Follows the detach, so the completion called from here runs once the panel has withdrawn from
  // the service.
  Close();
}

void AdStandInPanel::OnFrame() {
  if (!playing_) {
    return;
  }
  // Real seconds: an ad does not wait for the game's time scale.
  remaining_ -= GetWorld().Time().unscaledFrameTime;
  // A frame longer than the time left still pays: 0.01 s less a frame of 0.016 s gives -0.006.
  if (remaining_ <= 0.0f) {
    Finish(platform::AdResult::Rewarded);
    return;
  }
  ShowRemaining();
}

// All state is reset before the completion runs, so a Play started inside it is not undone on the
// way out.
void AdStandInPanel::Finish(platform::AdResult result) {
  playing_ = false;
  remaining_ = 0.0f;
  if (panel) {
    panel->SetActive(false);
  }
  // Taken out first: the completion may ask for the next ad.
  platform::RewardedAds::Completion done = std::move(done_);
  // A move need not leave the source empty, so the member is cleared explicitly.
  done_ = nullptr;
  if (done) {
    done(result);
  }
}

void AdStandInPanel::ShowRemaining() {
  if (countdownText) {
    // Rounded up: 4.2 s left reads 5, and 1 stays up until the end. The clamp keeps a negative
    // `seconds` from showing.
    countdownText->text =
        fmt::format("Reward in {} s", static_cast<int>(std::ceil(std::max(remaining_, 0.0f))));
  }
}

AdStandInPanel& BuildAdStandInPanel(platform::World& world) {
  SceneObject& canvas = world.CreateObject("AdStandIn");
  platform::UiCanvas::AddTo(canvas, {.sortOrder = kSortOrder});
  auto& standIn = canvas.AddComponent<AdStandInPanel>();

  SceneObject& panel = AddImage(world, "Panel", canvas, Stretched(), "", kBlackout).Owner();
  SceneObject& card =
      AddImage(world, "Card", panel, At(kCentre, {0, 40}, {860, 860}), "panel", kCard).Owner();
  AddIcon(world, "Icon", card, At(kTop, {0, -120}, Vec2(150.0f)), "smart_display", kAd);
  AddLabel(world, "Title", card, At(kTop, {0, -265}, {840, 110}), "NO AD NETWORK", 72.0f);
  AddLabel(world, "Note", card, At(kCentre, {0, 40}, {840, 150}),
           "This build shows no real ads.\nWait for the reward, or close for none.", 38.0f,
           {0.82f, 0.85f, 0.92f, 1.0f});
  standIn.countdownText =
      AddLabel(world, "Countdown", card, At(kCentre, {0, -120}, {700, 100}), "", 64.0f, kGold);
  platform::Button& close = AddButton(world, "CloseButton", card, At(kBottom, {0, 120}, {420, 120}),
                                      "button", kQuiet, "CLOSE", 50.0f);
  close.onClick.Listen(standIn, [&standIn] { standIn.Close(); });
  standIn.panel = panel;
  panel.SetActive(false);
  return standIn;
}

}  // namespace Korvane::Content
