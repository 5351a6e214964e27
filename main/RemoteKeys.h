#pragma once

#include <array>
#include <string_view>

namespace Korvane::Main::RemoteKeys {

// Remote-configuration keys of the game's data (the upgrades keep their own).
inline constexpr std::string_view kStoreCensor = "StoreCensor";  // bool, default false
inline constexpr std::string_view kDebugger = "Debugger";        // bool, default false
inline constexpr std::string_view kRemoteListExample = "RemoteListExample";
inline constexpr std::string_view kRemoteListExampleDefault = "1*2*3*3*4";
inline constexpr std::string_view kRemoteStringExample = "RemoteStringExample";
inline constexpr std::string_view kRemoteStringExampleDefault = "Text from remote";
inline constexpr std::string_view kRemoteBoolExample = "RemoteBoolExample";  // default false

// Every key above: the program warns about a --remote key outside these and the defaults file.
inline constexpr std::array kAll{kStoreCensor, kDebugger, kRemoteListExample, kRemoteStringExample,
                                 kRemoteBoolExample};

}  // namespace Korvane::Main::RemoteKeys
