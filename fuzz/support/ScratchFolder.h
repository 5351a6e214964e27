#pragma once

#include <filesystem>
#include <string_view>

namespace fuzz {

// A folder of this process's own under the temp folder (shared memory where there is one, so
// SQLite's syncs cost nothing), emptied before every input and removed at exit. Parallel
// fuzzing jobs each get their own.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Removes everything inside, so each input starts from an empty folder.
  void Empty() const;
  // Writes `bytes` as the file `name` inside.
  std::filesystem::path Write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

}  // namespace fuzz
