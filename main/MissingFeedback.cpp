/*
 * Builds the message from both names but keeps only the feedback name for Name().
 */
#include "main/MissingFeedback.h"

#include <fmt/format.h>

namespace Korvane::Main {

MissingFeedback::MissingFeedback(std::string_view name, std::string_view registry)
    : std::out_of_range(fmt::format("no feedback named \"{}\" in {}", name, registry)),
      name_(name) {}

}  // namespace Korvane::Main
