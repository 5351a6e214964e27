#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/data/JsonReader.h"
#include "platform/math/Geometry.h"
#include "platform/math/Math.h"

namespace Korvane::Tools::LevelEditor {

// Objects keep their members in insertion order, so a record is written in declaration order.
using Json = platform::Json;

// The values an integer or enumeration member may hold. By default the C++ type's range; a
// record narrows it for an enumeration, so that a number naming no value is refused.
struct JsonBounds {
  std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
  std::int64_t highest = std::numeric_limits<std::int64_t>::max();
};

// One member of a record: its JSON name (the member's declared name) and where it lives.
template <class Record, class T>
struct PrefabField {
  // Does not own its text, which must outlive the field, as a string literal does.
  std::string_view name;
  T Record::*member;
  // Checked for integers and enumerations, including those inside a vector; a nested record uses
  // the bounds of its own fields.
  JsonBounds bounds;
};

// The empty braces give the full int64 range, which BoundsOf later cuts to the member's type.
template <class Record, class T>
constexpr PrefabField<Record, T> Field(std::string_view name, T Record::*member) {
  return {name, member, {}};
}

// Both ends are inclusive: with 0 and 2, the numbers 0, 1 and 2 are read and 3 is refused.
template <class Record, class T>
constexpr PrefabField<Record, T> Field(std::string_view name, T Record::*member,
                                       std::int64_t lowest, std::int64_t highest) {
  return {name, member, {lowest, highest}};
}

// A record takes part when it lists its members, in declaration order, as
// `static constexpr auto Fields() { return std::tuple{Field("A", &Record::A), ...}; }`.
template <class T>
concept PrefabRecord = requires {
  T::Fields();
};

// What a read found wrong: the first refusal (which leaves the whole record untouched) and the
// members that name nothing in the record (skipped, the rest still applies).
struct JsonReadReport {
  // Built from the inside out, for example: member "Steps": element 1: expected a number, found
  // string.
  std::string problem;
  // Names from nested records land in the same list, without the path to them.
  std::vector<std::string> ignored;
};

// --- helpers that do not depend on the value type (PrefabJsonValue.cpp)

// The double whose shortest text is the float's own shortest text, so 0.1f saves as 0.1; the
// largest floats save exactly, since their shortest text reads back past any float.
double FloatForJson(float value);
bool ReadWholeNumber(const Json& json, JsonBounds bounds, std::int64_t& out, std::string& problem);
bool ReadFloatingNumber(const Json& json, double lowest, double highest, double& out,
                        std::string& problem);
std::string_view JsonKindName(const Json& json);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsFloatVec : std::false_type {};
template <glm::length_t L, glm::qualifier Q>
struct IsFloatVec<glm::vec<L, float, Q>> : std::true_type {};

// Depends on T, so the assertion fires only when a type reaches that branch; a plain false could
// fail every build.
template <class T>
inline constexpr bool kDependentFalse = false;

// Intersects the type's own range with the requested one: std::uint8_t gives 0 to 255 by default,
// and 0 to 2 when a field asks for that.
template <class T>
JsonBounds BoundsOf(JsonBounds requested) {
  using Limits = std::numeric_limits<T>;
  const auto lowest = static_cast<std::int64_t>(Limits::min());
  // The top of std::uint64_t does not fit an int64, so it is cut to 2^63 - 1; cmp_greater compares
  // correctly whatever the signs.
  const auto highest = std::cmp_greater(Limits::max(), std::numeric_limits<std::int64_t>::max())
                           ? std::numeric_limits<std::int64_t>::max()
                           : static_cast<std::int64_t>(Limits::max());
  return {std::max(lowest, requested.lowest), std::min(highest, requested.highest)};
}

bool ReadFloats(const Json& json, float* out, std::size_t count, std::string& problem);

}  // namespace detail

template <class T>
Json WriteJsonValue(const T& value);
template <class T>
bool ReadJsonValue(const Json& json, T& out, JsonBounds bounds, JsonReadReport& report);

// The comma fold runs from left to right, so members enter the object in the order Fields() lists
// them.
template <PrefabRecord Record>
Json WriteMembers(const Record& record) {
  Json object = Json::object();
  std::apply(
      [&](const auto&... field) {
        ((object[std::string(field.name)] = WriteJsonValue(record.*(field.member))), ...);
      },
      Record::Fields());
  return object;
}

// Overwrites the members `object` names; the others keep their values. On a refusal the
// record may be half written: callers read into a copy.
template <PrefabRecord Record>
bool ReadMembers(const Json& object, Record& record, JsonReadReport& report) {
  if (!object.is_object()) {
    report.problem = "expected an object of members, found " + std::string(JsonKindName(object));
    return false;
  }
  bool ok = true;
  auto readOne = [&](const auto& field) {
    // A fold cannot be left early; after a refusal the remaining fields return here, which keeps
    // the first problem from being overwritten.
    if (!ok) {
      return;
    }
    auto found = object.find(field.name);
    if (found == object.end()) {
      return;
    }
    // Starts from the current value, so a nested record keeps the members its own object leaves
    // out.
    auto value = record.*(field.member);
    if (!ReadJsonValue(*found, value, field.bounds, report)) {
      report.problem = "member \"" + std::string(field.name) + "\": " + report.problem;
      ok = false;
      return;
    }
    record.*(field.member) = std::move(value);
  };
  std::apply([&](const auto&... field) { (readOne(field), ...); }, Record::Fields());
  if (!ok) {
    return false;
  }
  // Reached once the listed fields have been read or found absent. Names compare exactly, so a
  // difference in case makes a member unknown.
  for (const auto& item : object.items()) {
    const std::string& key = item.key();
    bool known = false;
    std::apply([&](const auto&... field) { known = ((field.name == key) || ...); },
               Record::Fields());
    if (!known) {
      report.ignored.push_back(key);
    }
  }
  return true;
}

template <class T>
Json WriteJsonValue(const T& value) {
  // bool is tested ahead of the integers because it counts as an integral type too.
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    // Saved by number: renumbering an enumeration changes what stored text means.
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return Json(FloatForJson(value));
  } else if constexpr (std::is_same_v<T, double>) {
    return Json(value);
  } else if constexpr (detail::IsVector<T>::value) {
    Json array = Json::array();
    for (const auto& element : value) {
      array.push_back(WriteJsonValue(element));
    }
    return array;
  } else if constexpr (detail::IsFloatVec<T>::value) {
    Json array = Json::array();
    for (glm::length_t i = 0; i < T::length(); ++i) {
      array.push_back(FloatForJson(value[i]));
    }
    return array;
  } else if constexpr (std::is_same_v<T, platform::Quat>) {
    return Json::array({FloatForJson(value.x), FloatForJson(value.y), FloatForJson(value.z),
                        FloatForJson(value.w)});
  } else if constexpr (std::is_same_v<T, platform::Color>) {
    return Json::array({FloatForJson(value.r), FloatForJson(value.g), FloatForJson(value.b),
                        FloatForJson(value.a)});
  } else if constexpr (PrefabRecord<T>) {
    return WriteMembers(value);
  } else {
    static_assert(detail::kDependentFalse<T>, "this member type has no JSON form yet");
  }
}

template <class T>
bool ReadJsonValue(const Json& json, T& out, JsonBounds bounds, JsonReadReport& report) {
  std::string& problem = report.problem;
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) {
      problem = "expected true or false, found " + std::string(JsonKindName(json));
      return false;
    }
    out = json.get<bool>();
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) {
      problem = "expected a text, found " + std::string(JsonKindName(json));
      return false;
    }
    out = json.get<std::string>();
    return true;
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    using Integer = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                std::type_identity<T>>::type;
    static_assert(sizeof(Integer) <= sizeof(std::int64_t));
    std::int64_t whole = 0;
    // The bounds fit Integer, so the casts after this lose nothing: 300 for a std::uint8_t is
    // refused, not wrapped to 44.
    if (!ReadWholeNumber(json, detail::BoundsOf<Integer>(bounds), whole, problem)) {
      return false;
    }
    out = static_cast<T>(static_cast<Integer>(whole));
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    double number = 0.0;
    // 1e39 is a valid double but exceeds the largest float, so a float member refuses it.
    if (!ReadFloatingNumber(json, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max(),
                            number, problem)) {
      return false;
    }
    out = static_cast<T>(number);
    return true;
  } else if constexpr (detail::IsVector<T>::value) {
    if (!json.is_array()) {
      problem = "expected an array, found " + std::string(JsonKindName(json));
      return false;
    }
    T elements;
    elements.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      // Starts from the type's defaults, not from the element now at this index; a record in an
      // array gets defaults for members it omits.
      typename T::value_type element{};
      if (!ReadJsonValue(json[i], element, bounds, report)) {
        problem = "element " + std::to_string(i) + ": " + problem;
        return false;
      }
      elements.push_back(std::move(element));
    }
    out = std::move(elements);
    return true;
  } else if constexpr (detail::IsFloatVec<T>::value) {
    T vector{};
    if (!detail::ReadFloats(json, &vector[0], static_cast<std::size_t>(T::length()), problem)) {
      return false;
    }
    out = vector;
    return true;
  } else if constexpr (std::is_same_v<T, platform::Quat>) {
    float xyzw[4] = {};
    if (!detail::ReadFloats(json, xyzw, 4, problem)) {
      return false;
    }
    // Array order is x, y, z, w and the constructor wants w first: [0, 0, 0, 1] becomes Quat(1, 0,
    // 0, 0), the identity.
    out = platform::Quat(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
    return true;
  } else if constexpr (std::is_same_v<T, platform::Color>) {
    float rgba[4] = {};
    if (!detail::ReadFloats(json, rgba, 4, problem)) {
      return false;
    }
    out = platform::Color{rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
  } else if constexpr (PrefabRecord<T>) {
    // ReadMembers may leave its target half written, so it works on a copy and `out` changes only
    // on success.
    T record = out;
    if (!ReadMembers(json, record, report)) {
      return false;
    }
    out = std::move(record);
    return true;
  } else {
    static_assert(detail::kDependentFalse<T>, "this member type has no JSON form yet");
  }
}

}  // namespace Korvane::Tools::LevelEditor
