#pragma once

#include <filesystem>
#include <string_view>

namespace platform::testing {

// A folder of this test process under the system's temp folder, "korvane-NAME-PID", empty when
// it is made and removed with everything in it when it goes, also after a failed assertion.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // An empty folder `name` inside, made afresh.
  std::filesystem::path Fresh(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

// The one scratch folder of this process for helpers that hand out plain paths: made on first
// use and removed when the process ends normally (a failing test included).
const ScratchFolder& ProcessScratch();

}  // namespace platform::testing
