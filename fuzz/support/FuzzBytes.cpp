/*
 * Gives views into the caller's bytes and copies none, so the input must outlive the parts cut
 * from it.
 */
#include "fuzz/support/FuzzBytes.h"

namespace fuzz {

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return size == 0 ? std::string_view()
                   : std::string_view(reinterpret_cast<const char*>(data), size);
}

std::vector<std::string_view> Split(std::string_view text, char separator, std::size_t most) {
  std::vector<std::string_view> parts;
  // Stops one short of `most`, since the rest is added after the loop: "a,b,c" with at most 2
  // gives "a" and "b,c", and an empty text still gives one empty part.
  while (parts.size() + 1 < most) {
    const std::size_t end = text.find(separator);
    if (end == std::string_view::npos) {
      break;
    }
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

}  // namespace fuzz
