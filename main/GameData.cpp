/*
 * Keeps the running balance and the phase in memory, and passes settings, saved progress and
 * remote flags through to the platform services on every access. Creation registers the object,
 * applies the stored settings and then loads the balance; the per-frame step handles only the
 * time-scale control. The balance reaches the preference store only through SaveMoney or
 * SaveMoneyWithBonus, so money added since the last save exists in memory alone. SetInitials marks
 * the balance from which a level's earnings are counted, so it has to run before that level pays
 * out.
 */
#include "main/GameData.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "foundation/CORE.h"
#include "main/PreferenceKeys.h"
#include "main/RemoteKeys.h"
#include "main/RequiredService.h"
#include "main/SaturatingInt.h"
#include "main/SavedValues.h"
#include "main/UIManager.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/services/Analytics.h"
#include "platform/services/AudioVolume.h"
#include "platform/services/DebugConsole.h"
#include "platform/services/Haptics.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/RemoteConfig.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::Main {

namespace {
constexpr float kPhysicsStepPerTimeScale = 0.02f;
constexpr float kScrollStep = 0.25f;
constexpr float kMaxScrollSpeed = 5.0f;

platform::PreferenceStore& Preferences(const platform::World& world) {
  return RequiredService<platform::PreferenceStore>(world, "preference store");
}

// Saved values are read through here only, so each is checked before the game uses it.
SavedValues Saved(platform::World& world) {
  return SavedValues(Preferences(world), world.Log());
}

const platform::RemoteConfig& Remote(const platform::World& world) {
  return RequiredService<platform::RemoteConfig>(world, "remote configuration");
}

// Keeps the physics step in proportion to the clock: scale 2 gives a step of 0.04 s, scale 0.5 one
// of 0.01 s. The scroll control and the GameSpeed setter both write through here, so the two
// values cannot drift apart.
void SetTimeScale(platform::Clock& clock, float scale) {
  clock.timeScale = scale;
  clock.fixedStep = scale * kPhysicsStepPerTimeScale;
}
}  // namespace

void GameData::OnCreate() {
  CORE::DATA = this;
  platform::World& world = GetWorld();
  if (Debugger()) {
    RequiredService<platform::DebugConsole>(world, "debug console").Start();
  }
  RequiredService<platform::AudioVolume>(world, "audio volume")
      .SetMasterVolume(Sound() ? 1.0f : 0.0f);
  RequiredService<platform::Haptics>(world, "haptics").SetEnabled(Vibration());
  // Uses the setter so that the label is filled if the UI is already registered. The level's
  // starting balance is not touched here; that is left to SetInitials.
  Money(Saved(world).Count(PreferenceKeys::kMoney, 0));
  ApplyStoreCensor();
}

void GameData::ApplyStoreCensor() {
  const bool censored = StoreCensor();
  for (auto [object, shown] :
       {std::pair{&fakeEnv, censored}, std::pair{&progressBarParent, !censored},
        std::pair{&upgradeBtn, !censored}}) {
    // A reference that yields no object is skipped, so a scene may leave out any of the three.
    if (platform::SceneObject* target = object->Get()) {
      target->SetActive(shown);
    }
  }
}

void GameData::OnFrame() {
  SetSpeedScroll();
}

void GameData::GameState(GameStates value) {
  gameState = value;
  auto& analytics = RequiredService<platform::Analytics>(GetWorld(), "analytics");
  // The reported level is one above the saved number: with LastLevel 4 the event carries 5. A Win
  // must therefore be written before LastLevel is advanced, or the completion would go out as
  // level 6.
  const int level = SaturatingAdd(LastLevel(), 1);
  switch (value) {
    case GameStates::Tutorial:
    case GameStates::OnGame:
      analytics.LevelStarted(level);
      break;
    case GameStates::Win:
      analytics.LevelCompleted(level);
      break;
    case GameStates::Fail:
      analytics.LevelFailed(level);
      break;
    case GameStates::PreGame:
      break;
  }
}

int GameData::LastLevel() const {
  return Saved(GetWorld()).Count(PreferenceKeys::kLastLevel, 0);
}

void GameData::LastLevel(int value) {
  Preferences(GetWorld()).SetInt(PreferenceKeys::kLastLevel, value);
}

void GameData::Money(int value) {
  money = value;
  // The field is already set at this point, so the balance is right even when no UI is registered
  // or it has no label; only the display is skipped.
  if (UIManager* ui = CORE::UI.Get(); ui != nullptr && ui->moneyText) {
    ui->moneyText->text = fmt::format("{}", value);
  }
}

void GameData::AddMoney(double amount) {
  Money(SaturatingAdd(money, TruncateToInt(amount)));
}

int GameData::totalMoneyFromLevel() const {
  return SaturatingSubtract(money, initMoney);
}

float GameData::GameSpeed() const {
  return GetWorld().Time().timeScale;
}

// The test is written as a negated >= because NaN fails every comparison, so one condition refuses
// both NaN and negatives.
void GameData::GameSpeed(float value) {
  // A negative scale would run time backwards, and NaN or infinity would poison the physics
  // backlog for good; any other scale runs.
  if (!(value >= 0.0f) || std::isinf(value)) {
    GetWorld().Log().Warning("GameSpeed {} refused: the time scale stays {}", value,
                             GetWorld().Time().timeScale);
    return;
  }
  SetTimeScale(GetWorld().Time(), value);
}

bool GameData::ReadFlag(std::string_view key, bool fallback) const {
  return Saved(GetWorld()).Flag(key, fallback);
}

void GameData::WriteFlag(std::string_view key, bool value) {
  Preferences(GetWorld()).SetInt(key, value ? 1 : 0);
}

bool GameData::TutorialFinished() const {
  return ReadFlag(PreferenceKeys::kTutorialFinished, false);
}

void GameData::TutorialFinished(bool value) {
  WriteFlag(PreferenceKeys::kTutorialFinished, value);
}

// Falls back to on, as vibration does, so a player with no saved choice gets both; the FPS and
// tutorial flags fall back to off.
bool GameData::Sound() const {
  return ReadFlag(PreferenceKeys::kSound, true);
}

void GameData::Sound(bool value) {
  WriteFlag(PreferenceKeys::kSound, value);
  RequiredService<platform::AudioVolume>(GetWorld(), "audio volume")
      .SetMasterVolume(value ? 1.0f : 0.0f);
}

bool GameData::Vibration() const {
  return ReadFlag(PreferenceKeys::kVibration, true);
}

void GameData::Vibration(bool value) {
  WriteFlag(PreferenceKeys::kVibration, value);
  RequiredService<platform::Haptics>(GetWorld(), "haptics").SetAmplitudeScale(value ? 1.0f : 0.0f);
}

bool GameData::FPS() const {
  return ReadFlag(PreferenceKeys::kFPS, false);
}

void GameData::FPS(bool value) {
  WriteFlag(PreferenceKeys::kFPS, value);
}

bool GameData::StoreCensor() const {
  return Remote(GetWorld()).GetBool(RemoteKeys::kStoreCensor, false);
}

bool GameData::Debugger() const {
  return Remote(GetWorld()).GetBool(RemoteKeys::kDebugger, false);
}

// Splits the text at each '*', so "3*10*25" gives 3, 10 and 25. Each piece must be a number from
// its first character to its last: an empty piece, as left by an empty text or a doubled or
// trailing '*', throws, and so do spaces, a leading plus sign and values outside the int range.
std::vector<int> GameData::RemoteListExample() const {
  const std::string text =
      Remote(GetWorld())
          .GetText(RemoteKeys::kRemoteListExample, RemoteKeys::kRemoteListExampleDefault);
  std::vector<int> values;
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = std::min(text.find('*', begin), text.size());
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    int value = 0;
    const auto parsed = std::from_chars(first, last, value);
    if (parsed.ec != std::errc() || parsed.ptr != last) {
      throw std::invalid_argument(
          fmt::format("\"{}\" of remote value {} is not a decimal int",
                      std::string_view(first, static_cast<std::size_t>(last - first)),
                      RemoteKeys::kRemoteListExample));
    }
    values.push_back(value);
    if (end == text.size()) {
      return values;
    }
    begin = end + 1;
  }
}

std::string GameData::RemoteStringExample() const {
  return Remote(GetWorld())
      .GetText(RemoteKeys::kRemoteStringExample, RemoteKeys::kRemoteStringExampleDefault);
}

bool GameData::RemoteBoolExample() const {
  return Remote(GetWorld()).GetBool(RemoteKeys::kRemoteBoolExample, false);
}

void GameData::SetInitials() {
  initMoney = money;
}

void GameData::SaveMoney() {
  Preferences(GetWorld()).SetInt(PreferenceKeys::kMoney, money);
}

// With money 150, initMoney 100 and bonus 2, the earnings are 50, the bonus is 100 and 250 is
// stored. Memory still holds 150, so a SaveMoney afterwards overwrites the bonus. A balance below
// initMoney makes the earnings negative, and a positive bonus then lowers the stored value.
void GameData::SaveMoneyWithBonus(float bonus) {
  const double earnings = static_cast<double>(money) - static_cast<double>(initMoney);
  const int bonusMoney = TruncateToInt(earnings * static_cast<double>(bonus));
  Preferences(GetWorld()).SetInt(PreferenceKeys::kMoney, SaturatingAdd(money, bonusMoney));
}

void GameData::SetSpeedScroll() {
  if (!DynamicGameSpeed) {
    return;
  }
  const auto* input = GetWorld().FindService<platform::InputSystem>();
  if (input == nullptr) {
    return;
  }
  const platform::PointerState& pointer = input->Pointer();
  platform::Clock& clock = GetWorld().Time();
  // The reset is applied before the scroll is read, so a click and an upward scroll in the same
  // frame end at 1.25.
  if (pointer.WentDown(platform::PointerButton::Middle)) {
    SetTimeScale(clock, 1.0f);
  }
  const float scroll = pointer.scroll.y;
  if (scroll == 0.0f || std::isnan(scroll)) {
    return;
  }
  // Only the sign of the scroll counts, so a fast turn of the wheel still moves one step per
  // frame. The clamp also pulls in speeds set through GameSpeed: from 8, a step down gives 7.75
  // and then 5.
  const float stepped = clock.timeScale + (scroll > 0.0f ? kScrollStep : -kScrollStep);
  SetTimeScale(clock, std::clamp(stepped, 0.0f, kMaxScrollSpeed));
}

}  // namespace Korvane::Main
