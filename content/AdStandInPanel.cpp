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
using namespace ScreenParts;

// Above every other canvas of the scene: while it plays, the panel takes every press.
constexpr int kSortOrder = 100;
constexpr Color kShade{0.05f, 0.05f, 0.1f, 0.92f};
constexpr Color kCloseFace{0.55f, 0.55f, 0.6f, 1.0f};

platform::StandInRewardedAds* StandInService(const platform::World& world) {
  return dynamic_cast<platform::StandInRewardedAds*>(world.FindService<platform::RewardedAds>());
}

}  // namespace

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
  Close();
}

void AdStandInPanel::OnFrame() {
  if (!playing_) {
    return;
  }
  // Real seconds: an ad does not wait for the game's time scale.
  remaining_ -= GetWorld().Time().unscaledFrameTime;
  if (remaining_ <= 0.0f) {
    Finish(platform::AdResult::Rewarded);
    return;
  }
  ShowRemaining();
}

void AdStandInPanel::Finish(platform::AdResult result) {
  playing_ = false;
  remaining_ = 0.0f;
  if (panel) {
    panel->SetActive(false);
  }
  // Taken out first: the completion may ask for the next ad.
  platform::RewardedAds::Completion done = std::move(done_);
  done_ = nullptr;
  if (done) {
    done(result);
  }
}

void AdStandInPanel::ShowRemaining() {
  if (countdownText) {
    countdownText->text =
        fmt::format("Reward in {} s", static_cast<int>(std::ceil(std::max(remaining_, 0.0f))));
  }
}

AdStandInPanel& BuildAdStandInPanel(platform::World& world) {
  SceneObject& canvas = world.CreateObject("AdStandIn");
  platform::UiCanvas::AddTo(canvas, {.sortOrder = kSortOrder});
  auto& standIn = canvas.AddComponent<AdStandInPanel>();

  SceneObject& panel = AddImage(world, "Panel", canvas, Stretched(), "panel", kShade).Owner();
  AddLabel(world, "Title", panel, At({0.5f, 0.5f}, {0, 260}, {960, 120}), "NO AD NETWORK", 80.0f);
  AddLabel(world, "Note", panel, At({0.5f, 0.5f}, {0, 120}, {960, 160}),
           "This build shows no real ads.\nWait for the reward, or close for none.", 40.0f);
  standIn.countdownText =
      AddLabel(world, "Countdown", panel, At({0.5f, 0.5f}, {0, -40}, {600, 100}), "", 64.0f);
  platform::Button& close =
      AddButton(world, "CloseButton", panel, At({0.5f, 0.5f}, {0, -260}, {400, 110}), "button",
                kCloseFace, "CLOSE", 48.0f);
  close.onClick.Listen(standIn, [&standIn] { standIn.Close(); });
  standIn.panel = panel;
  panel.SetActive(false);
  return standIn;
}

}  // namespace Korvane::Content
