/*
 * Drops and restores two Linux capabilities of the calling thread so that root, too, meets file
 * permission bits; the constructor changes the path's mode first and then drops them, and the
 * destructor undoes both in reverse.
 */
#include "tests/platform/services/PermissionBits.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <initializer_list>

namespace platform::testing {

namespace {

// Raw calls: the C library has no wrapper, and one capability set needs no extra package.
bool SetOverrides(bool on) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  // Reads the current sets first, so that only the two effective bits change; the permitted set
  // keeps them, which lets the destructor raise them again.
  if (syscall(SYS_capget, &header, data) != 0) {
    return false;
  }
  for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
    const unsigned bit = 1u << (capability % 32);
    unsigned& effective = data[capability / 32].effective;
    effective = on ? (effective | bit) : (effective & ~bit);
  }
  return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

PermissionBits::PermissionBits(const std::filesystem::path& path, std::filesystem::perms perms)
    : path_(path), restored_(std::filesystem::status(path).permissions()) {
  std::filesystem::permissions(path_, perms);
  if (::geteuid() == 0) {
    dropped_ = SetOverrides(false);
    enforced_ = dropped_;
  }
}

PermissionBits::~PermissionBits() {
  if (dropped_) {
    SetOverrides(true);
  }
  // The error_code overload keeps a failure here from throwing out of the destructor.
  std::error_code error;
  std::filesystem::permissions(path_, restored_ | std::filesystem::perms::owner_all, error);
}

}  // namespace platform::testing
