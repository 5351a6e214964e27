#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Korvane::Main {

// Playing a feedback name that the registry does not hold. The message names the feedback.
class MissingFeedback : public std::out_of_range {
 public:
  MissingFeedback(std::string_view name, std::string_view registry);

  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace Korvane::Main
