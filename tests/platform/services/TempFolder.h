#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform::testing {

// A fresh folder for one test under the system's temp folder, named after the test and the
// process so parallel runs never share one; removed with its contents when the test ends.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Names of the entries directly inside, sorted.
  std::vector<std::string> Entries() const;

 private:
  std::filesystem::path path_;
};

// Whole-file helpers for the tests' fixtures and checks.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace platform::testing
