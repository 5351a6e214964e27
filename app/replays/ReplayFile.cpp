/*
 * Turns a replay into a JSON document and back. Writing builds the document, takes a checksum of
 * its compact text and prints it in a layout easy to compare. Reading goes the other way: it
 * checks format, version, program and checksum, in that order, before it reads the body. The small
 * readers throw Damaged through Refuse at the first bad value, and Read turns that into a refusal
 * text, so a caller gets either a complete replay or a reason. Each writer here has a reader that
 * must accept exactly the shape it writes; change them in pairs.
 */
#include "app/replays/ReplayFile.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <utility>

#include "app/common/ProgramVersion.h"
#include "app/replays/ContentHash.h"
#include "platform/data/JsonReader.h"

namespace app {

namespace {

using platform::InputEvent;
using platform::InputEventKind;
using platform::Json;

constexpr int kLargestWindow = 65535;

// Raised inside reading only, caught by Read: the file is damaged, for this reason.
struct Damaged {
  std::string why;
};

// It does not return, so callers may use a value right after their check without an else branch.
[[noreturn]] void Refuse(std::string why) {
  throw Damaged{std::move(why)};
}

// The result refers into the given object, so it lasts only as long as that object keeps the
// member.
const Json& Member(const Json& object, std::string_view name) {
  if (!object.is_object()) {
    Refuse(fmt::format("expected an object holding \"{}\"", name));
  }
  const auto found = object.find(name);
  if (found == object.end()) {
    Refuse(fmt::format("\"{}\" is missing", name));
  }
  return *found;
}

std::string Text(const Json& json, std::string_view what) {
  if (!json.is_string()) {
    Refuse(fmt::format("{} must be a text", what));
  }
  return json.get<std::string>();
}

// Returns the number when it is an integer within both bounds. A value such as 5.0 is refused,
// because JSON holds it as a floating number.
std::int64_t Whole(const Json& json, std::int64_t lowest, std::int64_t highest,
                   std::string_view what) {
  // An unsigned number is compared before it is converted: 2^63 would turn negative as a signed
  // 64-bit value and could slip under the upper bound.
  const bool fits = json.is_number_unsigned()
                        ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest)
                        : json.is_number_integer();
  if (!fits || json.get<std::int64_t>() < lowest || json.get<std::int64_t>() > highest) {
    Refuse(fmt::format("{} must be a whole number from {} to {}", what, lowest, highest));
  }
  return json.get<std::int64_t>();
}

// A float written as its double: any finite number a float holds.
float Float(const Json& json, std::string_view what) {
  // The comparison is negated so that NaN, which fails every comparison, is refused along with
  // numbers too large for a float.
  if (!json.is_number() || !(std::abs(json.get<double>()) <= std::numeric_limits<float>::max())) {
    Refuse(fmt::format("{} must be a number a float holds", what));
  }
  return static_cast<float>(json.get<double>());
}

std::vector<std::string> Assignments(const Json& json, std::string_view what) {
  if (!json.is_array()) {
    Refuse(fmt::format("{} must be a list of KEY=VALUE texts", what));
  }
  std::vector<std::string> assignments;
  for (const Json& entry : json) {
    std::string text = Text(entry, what);
    // "KEY=" passes with an empty value, while "=x" is refused for its empty key. An empty text
    // already fails the search, so front() is not reached on it.
    if (text.find('=') == std::string::npos || text.front() == '=') {
      Refuse(fmt::format("{} holds '{}', which is not KEY=VALUE", what, text));
    }
    assignments.push_back(std::move(text));
  }
  return assignments;
}

// --- events: ["down", touch, x, y], ["pointer", x, y], ["press", button], ["scroll", x, y]

constexpr std::pair<InputEventKind, std::string_view> kEventNames[] = {
    {InputEventKind::FingerDown, "down"},  {InputEventKind::FingerMove, "move"},
    {InputEventKind::FingerUp, "up"},      {InputEventKind::PointerMove, "pointer"},
    {InputEventKind::ButtonDown, "press"}, {InputEventKind::ButtonUp, "release"},
    {InputEventKind::Scroll, "scroll"},
};

// The fallback is not in the table, so ReadEvent would refuse an event written with it.
std::string_view EventName(InputEventKind kind) {
  for (const auto& [known, name] : kEventNames) {
    if (known == kind) {
      return name;
    }
  }
  return "?";
}

// The kind's name comes first and then just the fields that kind uses: finger 3 going down at (10,
// 20) gives ["down", 3, 10.0, 20.0]. ReadEvent relies on this order and on the exact length.
Json EventJson(const InputEvent& event) {
  Json json = Json::array({std::string(EventName(event.kind))});
  switch (event.kind) {
    case InputEventKind::FingerDown:
    case InputEventKind::FingerMove:
    case InputEventKind::FingerUp:
      json.push_back(event.touchId);
      json.push_back(event.position.x);
      json.push_back(event.position.y);
      break;
    case InputEventKind::PointerMove:
      json.push_back(event.position.x);
      json.push_back(event.position.y);
      break;
    case InputEventKind::ButtonDown:
    case InputEventKind::ButtonUp:
      json.push_back(static_cast<int>(event.button));
      break;
    case InputEventKind::Scroll:
      json.push_back(event.scroll.x);
      json.push_back(event.scroll.y);
      break;
  }
  return json;
}

// Finds the kind by its name in the same table the writer uses, then checks the length before
// touching the elements, so a short list is refused and not read past its end.
InputEvent ReadEvent(const Json& json) {
  if (!json.is_array() || json.empty() || !json[0].is_string()) {
    Refuse("an input event must be a list starting with its kind");
  }
  const std::string name = json[0].get<std::string>();
  for (const auto& [kind, known] : kEventNames) {
    if (name != known) {
      continue;
    }
    const std::size_t size = json.size();
    switch (kind) {
      case InputEventKind::FingerDown:
      case InputEventKind::FingerMove:
      case InputEventKind::FingerUp: {
        if (size != 4) {
          Refuse(fmt::format("a \"{}\" event holds a finger and x, y", name));
        }
        // One factory serves all three finger kinds, which carry the same fields; the kind is then
        // set to the one named in the file.
        InputEvent event =
            InputEvent::FingerMove(Whole(json[1], std::numeric_limits<std::int64_t>::min(),
                                         std::numeric_limits<std::int64_t>::max(), "a finger"),
                                   {Float(json[2], "an x"), Float(json[3], "a y")});
        event.kind = kind;
        return event;
      }
      case InputEventKind::PointerMove:
      case InputEventKind::Scroll: {
        if (size != 3) {
          Refuse(fmt::format("a \"{}\" event holds x, y", name));
        }
        const platform::Vec2 at{Float(json[1], "an x"), Float(json[2], "a y")};
        return kind == InputEventKind::Scroll ? InputEvent::Scroll(at)
                                              : InputEvent::PointerMove(at);
      }
      case InputEventKind::ButtonDown:
      case InputEventKind::ButtonUp: {
        if (size != 2) {
          Refuse(fmt::format("a \"{}\" event holds a button", name));
        }
        // The range is checked before the cast, so the enum cannot receive a number outside the
        // known buttons.
        const auto button = static_cast<platform::PointerButton>(Whole(
            json[1], 0, static_cast<std::int64_t>(platform::kPointerButtonCount) - 1, "a button"));
        return kind == InputEventKind::ButtonDown ? InputEvent::ButtonDown(button)
                                                  : InputEvent::ButtonUp(button);
      }
    }
  }
  Refuse(fmt::format("\"{}\" is no kind of input event", name));
}

// --- frames: {"n": repeat, "dt": frame time, "window": [w, h], "do": [...], "in": [...]}, with
// "n" left out for 1 and "dt" for the previous entry's frame time.

Json FrameJson(const ReplayFrame& frame, const ReplayFrame* previous) {
  // Members equal to their defaults are left out to keep long replays small. After a frame with
  // the same frame time, an idle frame repeated 5 times is just {"n": 5}.
  Json json = Json::object();
  if (frame.repeat != 1) {
    json["n"] = frame.repeat;
  }
  // Exact comparison is intended: a frame time that differs in its last bit must be written, or
  // the replay would run with the previous one.
  if (previous == nullptr || previous->frameTime != frame.frameTime) {
    json["dt"] = frame.frameTime;
  }
  if (frame.window.has_value()) {
    json["window"] = Json::array({frame.window->width, frame.window->height});
  }
  if (!frame.commands.empty()) {
    Json& commands = json["do"] = Json::array();
    for (const ProgramCommand& command : frame.commands) {
      commands.push_back(command.Text());
    }
  }
  if (!frame.events.empty()) {
    Json& events = json["in"] = Json::array();
    for (const InputEvent& event : frame.events) {
      events.push_back(EventJson(event));
    }
  }
  return json;
}

// The previous frame must be the entry read just before this one, since a missing "dt" takes its
// time from there. It is null for the first entry, which therefore has to state its own.
ReplayFrame ReadFrame(const Json& json, const ReplayFrame* previous) {
  if (!json.is_object()) {
    Refuse("a frame must be an object");
  }
  ReplayFrame frame;
  if (const auto repeat = json.find("n"); repeat != json.end()) {
    frame.repeat = static_cast<std::uint64_t>(
        Whole(*repeat, 1, static_cast<std::int64_t>(ReplayFile::kMostFrames), "\"n\""));
  }
  if (const auto time = json.find("dt"); time != json.end()) {
    frame.frameTime = Float(*time, "\"dt\"");
  } else if (previous != nullptr) {
    frame.frameTime = previous->frameTime;
  } else {
    Refuse("the first frame has no \"dt\"");
  }
  if (const auto window = json.find("window"); window != json.end()) {
    if (!window->is_array() || window->size() != 2) {
      Refuse("\"window\" must be [width, height]");
    }
    // The bounds also make the narrowing to int lossless.
    frame.window = PixelSize{static_cast<int>(Whole((*window)[0], 1, kLargestWindow, "a width")),
                             static_cast<int>(Whole((*window)[1], 1, kLargestWindow, "a height"))};
  }
  if (const auto commands = json.find("do"); commands != json.end()) {
    if (!commands->is_array()) {
      Refuse("\"do\" must be a list of commands");
    }
    for (const Json& entry : *commands) {
      // Commands are stored as their text and parsed again here; the parser's own problem text
      // becomes the reason for refusing the file.
      ProgramCommand::Parsed parsed = ProgramCommand::Parse(Text(entry, "a command"));
      if (!parsed.command.has_value()) {
        Refuse(parsed.problem);
      }
      frame.commands.push_back(*parsed.command);
    }
  }
  if (const auto events = json.find("in"); events != json.end()) {
    if (!events->is_array()) {
      Refuse("\"in\" must be a list of input events");
    }
    for (const Json& entry : *events) {
      frame.events.push_back(ReadEvent(entry));
    }
  }
  // A repeated entry stands for several frames, so {"n": 3} along with an input event would leave
  // open which of the three frames it belongs to.
  if (frame.repeat != 1 && !frame.IsIdle()) {
    Refuse("only idle frames repeat");
  }
  return frame;
}

// --- the whole document

std::string_view SteerName(BotOptions::Steer steer) {
  return steer == BotOptions::Steer::Sine ? "sine" : "none";
}

// Each value is wrapped with its type's name, because a bare 3 would not tell whether an int or a
// float was saved. The int 3 becomes {"int": 3}, the float 3 becomes {"float": 3.0}.
Json SavedValuesJson(const ReplayFile::SavedValues& values) {
  Json json = Json::object();
  for (const auto& [key, value] : values) {
    if (const int* whole = std::get_if<int>(&value)) {
      json[key] = Json{{"int", *whole}};
    } else {
      json[key] = Json{{"float", std::get<float>(value)}};
    }
  }
  return json;
}

ReplayFile::SavedValues ReadSavedValues(const Json& json) {
  if (!json.is_object()) {
    Refuse("\"saved\" must be an object");
  }
  ReplayFile::SavedValues values;
  for (const auto& [key, value] : json.items()) {
    // Exactly one member is accepted, so an entry holding both "int" and "float" is refused
    // instead of one being picked.
    if (value.is_object() && value.size() == 1 && value.contains("int")) {
      values.emplace(key, static_cast<int>(Whole(value["int"], std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max(), "a saved int")));
    } else if (value.is_object() && value.size() == 1 && value.contains("float")) {
      values.emplace(key, Float(value["float"], "a saved float"));
    } else {
      Refuse(fmt::format("saved value \"{}\" must be {{\"int\": N}} or {{\"float\": X}}", key));
    }
  }
  return values;
}

// Builds all members but the checksum, which Write computes from this result and prints last.
Json DocumentOf(const ReplayFile& replay) {
  Json assets = Json::object();
  for (const auto& [path, hash] : replay.assets.FileHashes()) {
    assets[path] = hash;
  }
  Json frames = Json::array();
  const ReplayFrame* previous = nullptr;
  for (const ReplayFrame& frame : replay.frames) {
    frames.push_back(FrameJson(frame, previous));
    // Points into the replay's own list, which does not change during the loop.
    previous = &frame;
  }
  return Json{
      {"format", std::string(ReplayFile::kFormatName)},
      {"version", ReplayFile::kFormatVersion},
      {"program", replay.programVersion},
      {"recordedIn", replay.recordedIn},
      {"seed", replay.seed},
      {"steer", std::string(SteerName(replay.steer))},
      {"playerBot", replay.playerBot},
      {"remote", Json{{"dataFolder", replay.userRemote}, {"commandLine", replay.remoteOverrides}}},
      {"saved", SavedValuesJson(replay.savedValues)},
      {"assets", Json{{"total", replay.assets.Total()}, {"files", std::move(assets)}}},
      {"frameCount", replay.FrameCount()},
      {"digest", replay.digest},
      {"frames", std::move(frames)},
  };
}

// Over the document's compact text without the checksum itself. A parsed document prints back
// to the same text (numbers in their shortest exact form), so the reader can check it.
std::string ChecksumOf(const Json& document) {
  ContentHash hash;
  hash.Add(document.dump());
  return hash.Hex();
}

// Recomputes the total from the listed hashes and compares it with the stated one, so the two
// cannot disagree in a replay that was accepted. The files on disk play no part here.
AssetDigest ReadAssets(const Json& json) {
  const Json& files = Member(json, "files");
  if (!files.is_object()) {
    Refuse("\"files\" must be an object");
  }
  AssetDigest::Files hashes;
  for (const auto& [path, hash] : files.items()) {
    hashes.emplace(path, Text(hash, "a file's hash"));
  }
  AssetDigest digest = AssetDigest::OfFiles(std::move(hashes));
  if (digest.Total() != Text(Member(json, "total"), "\"total\"")) {
    Refuse("the assets' total does not match their files");
  }
  return digest;
}

BotOptions::Steer ReadSteer(const Json& json) {
  const std::string steer = Text(json, "\"steer\"");
  if (steer != "none" && steer != "sine") {
    Refuse(fmt::format("\"steer\" is '{}', neither none nor sine", steer));
  }
  return steer == "sine" ? BotOptions::Steer::Sine : BotOptions::Steer::None;
}

// The members after the versions, whose meaning the version fixes.
void ReadBody(const Json& document, ReplayFile& replay) {
  replay.recordedIn = Text(Member(document, "recordedIn"), "\"recordedIn\"");
  const Json& seed = Member(document, "seed");
  // Checked by hand because a seed may use all 64 bits, beyond the signed range that Whole can
  // return. A signed number is taken if it is not negative.
  if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<std::int64_t>() >= 0)) {
    Refuse("\"seed\" must be a whole number from 0");
  }
  replay.seed = seed.get<std::uint64_t>();
  replay.steer = ReadSteer(Member(document, "steer"));
  const Json& playerBot = Member(document, "playerBot");
  if (!playerBot.is_boolean()) {
    Refuse("\"playerBot\" must be true or false");
  }
  replay.playerBot = playerBot.get<bool>();
  const Json& remote = Member(document, "remote");
  replay.userRemote = Assignments(Member(remote, "dataFolder"), "\"dataFolder\"");
  replay.remoteOverrides = Assignments(Member(remote, "commandLine"), "\"commandLine\"");
  replay.savedValues = ReadSavedValues(Member(document, "saved"));
  replay.assets = ReadAssets(Member(document, "assets"));
  replay.digest = Text(Member(document, "digest"), "\"digest\"");
  const Json& frames = Member(document, "frames");
  if (!frames.is_array()) {
    Refuse("\"frames\" must be a list");
  }
  replay.frames.reserve(frames.size());
  std::uint64_t count = 0;
  for (const Json& entry : frames) {
    // The pointer to the last frame is used only while ReadFrame runs; the new frame is complete
    // before push_back may move the list.
    replay.frames.push_back(
        ReadFrame(entry, replay.frames.empty() ? nullptr : &replay.frames.back()));
    count += replay.frames.back().repeat;
    // Tested after each entry. One entry adds at most kMostFrames, so the sum stays below twice
    // the limit and cannot wrap around.
    if (count > ReplayFile::kMostFrames) {
      Refuse(fmt::format("it holds more than {} frames", ReplayFile::kMostFrames));
    }
  }
  // The stated count includes repeats: entries with repeats 1, 5 and 1 must state 7, not 3.
  const std::int64_t stated =
      Whole(Member(document, "frameCount"), 0, static_cast<std::int64_t>(ReplayFile::kMostFrames),
            "\"frameCount\"");
  if (static_cast<std::uint64_t>(stated) != count) {
    Refuse(fmt::format("it says {} frames and holds {}", stated, count));
  }
}

// Returns a refusal as a plain result. Unlike Refuse it throws nothing, so its text reaches the
// caller without the "damaged" prefix.
ReplayFile::Reading Refusal(std::string text) {
  return {.replay = nullptr, .refusal = std::move(text)};
}

}  // namespace

std::uint64_t ReplayFile::FrameCount() const {
  std::uint64_t count = 0;
  for (const ReplayFrame& frame : frames) {
    count += frame.repeat;
  }
  return count;
}

// Copies the data folder's assignments first and appends the command line's, keeping the order
// within each group. A key present in both appears twice.
std::vector<std::string> ReplayFile::RemoteLayers() const {
  std::vector<std::string> layers = userRemote;
  layers.insert(layers.end(), remoteOverrides.begin(), remoteOverrides.end());
  return layers;
}

// The checks go from the general to the particular. Version and program come before the checksum
// and the body, so a replay from another version is refused for that reason and not called
// damaged.
ReplayFile::Reading ReplayFile::Read(const std::filesystem::path& file) {
  std::error_code error;
  // With the error code, a path that cannot be examined ends up as "no such file" instead of an
  // exception.
  if (!std::filesystem::is_regular_file(file, error)) {
    return Refusal("there is no such file");
  }
  platform::JsonReading reading = platform::ReadJsonFile(file);
  if (!reading.document.has_value()) {
    return Refusal("the file is damaged: " + reading.refusal);
  }
  Json& document = *reading.document;
  try {
    // Each test guards the next one: the member is looked up only in an object, and read as text
    // only when it is one.
    if (!document.is_object() || !document.contains("format") || !document["format"].is_string() ||
        document["format"].get<std::string>() != kFormatName) {
      Refuse(fmt::format("it is no {}", kFormatName));
    }
    const std::int64_t version =
        Whole(Member(document, "version"), 0, std::numeric_limits<int>::max(), "\"version\"");
    // Returned directly, not through Refuse, as a file of another version may be perfectly intact.
    if (version != kFormatVersion) {
      return Refusal(
          fmt::format("it is a replay of format version {}; this program plays version {}", version,
                      kFormatVersion));
    }
    const std::string program = Text(Member(document, "program"), "\"program\"");
    if (program != kProgramVersion) {
      return Refusal(fmt::format("it was recorded by korvane {}; this is korvane {}", program,
                                 kProgramVersion));
    }
    const std::string checksum = Text(Member(document, "checksum"), "\"checksum\"");
    // The writer took its checksum before this member existed, so it has to go before the text is
    // hashed again.
    document.erase("checksum");
    if (ChecksumOf(document) != checksum) {
      Refuse("its checksum does not match its contents");
    }
    // Filled in step by step; if ReadBody throws, this half-read replay is dropped and the caller
    // gets a null one with the reason.
    auto replay = std::make_shared<ReplayFile>();
    replay->programVersion = program;
    ReadBody(document, *replay);
    return {.replay = std::move(replay), .refusal = {}};
  } catch (const Damaged& damaged) {
    return Refusal("the file is damaged: " + damaged.why);
  }
}

// Returns an empty text on success and the reason otherwise. The checksum covers the compact text,
// not the layout printed below, so spaces and line breaks in the file do not affect it.
std::string ReplayFile::Write(const std::filesystem::path& file) const {
  Json document = DocumentOf(*this);
  const std::string checksum = ChecksumOf(document);
  // Opening empties an existing file at once, before any new text is written.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    return "it cannot be created";
  }
  // One member a line and one frame a line, so a replay can be read and compared by eye.
  out << "{\n";
  for (const auto& [name, value] : document.items()) {
    out << "  " << Json(name).dump() << ": ";
    if (name == "frames") {
      out << "[\n";
      for (std::size_t i = 0; i < value.size(); ++i) {
        // JSON allows no comma after the last element, so the final frame gets a bare line break.
        out << "    " << value[i].dump() << (i + 1 < value.size() ? ",\n" : "\n");
      }
      out << "  ]";
    } else {
      out << value.dump();
    }
    // Every member can end with a comma here because the checksum line follows them all.
    out << ",\n";
  }
  out << "  \"checksum\": " << Json(checksum).dump() << "\n}\n";
  // Closing flushes what is still buffered, so the stream is tested after it; a full disk may show
  // up only at this point.
  out.close();
  return out ? std::string{} : "it cannot be written";
}

}  // namespace app
