// The program's command line, `--remote KEY=VALUE` above all: the input's NUL-separated parts
// are the arguments after the program's name. Parsing ends in options or an exit code, never
// an exception; every override it accepts is the value the game reads under its key (the
// last one of a key winning), over the shipped defaults.
#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/CommandLine.h"
#include "app/session/KnownRemoteKeys.h"
#include "fuzz/support/FuzzBytes.h"
#include "fuzz/support/FuzzCheck.h"
#include "platform/services/LayeredRemoteConfig.h"
#include "platform/testing/TestWorld.h"

namespace {
// More arguments only repeat what a few already reach.
constexpr std::size_t kMostArguments = 32;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments{"korvane"};
  for (const std::string_view part : fuzz::Split(fuzz::AsText(data, size), '\0', kMostArguments)) {
    arguments.emplace_back(part);
  }
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
  }

  platform::testing::TestWorld world;
  std::ostringstream out;
  std::ostringstream err;
  const app::CommandLine::Result result = app::CommandLine::Parse(argv, out, err);
  if (!result.options) {
    return 0;
  }
  fuzz::Require(result.exitCode == 0, "options come with exit code 0");
  const std::vector<std::string>& overrides = result.options->session.remoteOverrides;
  const std::string defaults = std::string(KORVANE_ASSETS_DIR) + "/remote_config.json";
  const platform::LayeredRemoteConfig remote(defaults, "", overrides);
  app::KnownRemoteKeys::Read(defaults).WarnAboutUnknown(overrides);

  std::map<std::string, std::string, std::less<>> expected;
  for (const std::string& assignment : overrides) {
    const std::size_t equals = assignment.find('=');
    fuzz::Require(equals != std::string::npos && equals > 0, "an accepted override is KEY=VALUE");
    expected.insert_or_assign(assignment.substr(0, equals), assignment.substr(equals + 1));
  }
  for (const auto& [key, value] : expected) {
    fuzz::Require(remote.GetText(key) == value, "an override is the value under its key");
  }
  return 0;
}
