// Disk faults a test can bring about, also when it runs as root: a size limit that makes writes
// fail as a full disk would, and folders and files whose permissions hold for root too.
#pragma once

#ifdef __linux__
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace korvalin::calculator::testing {

// Makes every write beyond limit bytes fail, as a full disk would, while it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit reduced = saved_;
    reduced.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &reduced);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

// While it lives, the calling thread loses root's right to pass over file permissions, so a
// read-only folder refuses new files as it does for any user.
class PermissionsEnforced {
 public:
  PermissionsEnforced() {
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
    changed_ = syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~PermissionsEnforced() {
    if (changed_) syscall(SYS_capset, &header_, saved_);
  }
  PermissionsEnforced(const PermissionsEnforced&) = delete;
  PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

  // Whether a folder without write permission now refuses a new file.
  [[nodiscard]] static bool Hold(const std::filesystem::path& readOnlyFolder) {
    const std::filesystem::path probe = readOnlyFolder / "probe";
    if (!std::ofstream(probe)) return true;
    std::filesystem::remove(probe);
    return false;
  }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool changed_ = false;
};

// Takes the write permission from a folder or file while it lives.
class WithoutWritePermission {
 public:
  explicit WithoutWritePermission(std::filesystem::path path)
      : path_(std::move(path)), saved_(std::filesystem::status(path_).permissions()) {
    std::filesystem::permissions(path_,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
  }
  ~WithoutWritePermission() { std::filesystem::permissions(path_, saved_); }
  WithoutWritePermission(const WithoutWritePermission&) = delete;
  WithoutWritePermission& operator=(const WithoutWritePermission&) = delete;

 private:
  std::filesystem::path path_;
  std::filesystem::perms saved_;
};

}  // namespace korvalin::calculator::testing
#endif
