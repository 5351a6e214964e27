#pragma once

#include <filesystem>

namespace platform::testing {

// While alive, this thread obeys file permission bits even when it runs as root, as CI does:
// the capabilities that override them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) leave the
// thread's effective set and come back when it goes. A thread that is not root obeys them
// anyway. Also hands `path` back its full owner permissions at the end, so the test folder
// can be removed.
class PermissionBits {
 public:
  PermissionBits(const std::filesystem::path& path, std::filesystem::perms perms);
  ~PermissionBits();
  PermissionBits(const PermissionBits&) = delete;
  PermissionBits& operator=(const PermissionBits&) = delete;

  // False when root could not give up the overrides; permission bits then stop nothing.
  bool Enforced() const { return enforced_; }

 private:
  std::filesystem::path path_;
  std::filesystem::perms restored_;
  bool dropped_ = false;
  bool enforced_ = true;
};

}  // namespace platform::testing
