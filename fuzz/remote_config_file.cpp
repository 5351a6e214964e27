// The user's remote_config.json over the shipped defaults: the input is the user's file. The
// reader never fails the game: a file it cannot use leaves the defaults, and a text member of
// an object it reads is what the game then reads under that key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/support/FuzzBytes.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/ScratchFolder.h"
#include "main/RemoteKeys.h"
#include "platform/data/JsonReader.h"
#include "platform/services/LayeredRemoteConfig.h"
#include "platform/testing/TestWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder;
  folder.Empty();
  const std::string_view text = fuzz::AsText(data, size);
  const auto userFile = folder.Write(platform::LayeredRemoteConfig::kFileName, text);

  platform::testing::TestWorld world;
  const platform::LayeredRemoteConfig remote(
      std::string(KORVANE_ASSETS_DIR) + "/remote_config.json", userFile, {});
  for (const std::string_view key : Korvane::Main::RemoteKeys::kAll) {
    remote.GetBool(key, false);
    remote.GetText(key, "");
  }

  const platform::JsonReading reading = platform::ReadJson(text);
  if (reading.document && reading.document->is_object()) {
    for (const auto& item : reading.document->items()) {
      if (item.value().is_string()) {
        fuzz::Require(remote.GetText(item.key()) == item.value().get<std::string>(),
                      "a text member of the user's file is the value under its key");
      }
    }
  }
  return 0;
}
