// Line input and output on raw file descriptors, and the one report of a failed write.
#include "app/buffered_io.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace korvalin::app {
namespace {

// Large enough that a 20000-line batch needs only a handful of writes.
constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void ReportWriteError(int error) {
  const std::string message = std::string("korvalin: write error: ") + std::strerror(error) + "\n";
  // There is nowhere left to report a failed write of the report itself.
  [[maybe_unused]] const bool reported = WriteAll(STDERR_FILENO, message);
}

bool WriteOutputOrReport(std::string_view text) {
  if (WriteAll(STDOUT_FILENO, text)) return true;
  ReportWriteError(errno);
  return false;
}

void KeepStandardInputOpen() {
  if (fcntl(STDIN_FILENO, F_GETFD) != -1 || errno != EBADF) return;
  // open() takes the lowest free descriptor: 0 here. Should it fail, reading 0 fails with EBADF.
  [[maybe_unused]] const int opened = open("/dev/null", O_RDONLY);
}

bool OutputBuffer::AppendLine(std::string_view text) {
  if (error_ != 0) return false;
  buffer_.append(text);
  buffer_.push_back('\n');
  return buffer_.size() < kBlockSize || Flush();
}

bool OutputBuffer::Flush() {
  if (error_ == 0 && !WriteAll(fd_, buffer_)) error_ = errno;
  buffer_.clear();
  return error_ == 0;
}

bool LineReader::Fill() {
  if (atEnd_) return false;
  // Drop the lines already handed out before growing the buffer.
  buffer_.erase(0, start_);
  start_ = 0;
  const std::size_t oldSize = buffer_.size();
  buffer_.resize(oldSize + kBlockSize);
  ssize_t got = 0;
  do {
    got = read(fd_, buffer_.data() + oldSize, kBlockSize);
  } while (got < 0 && errno == EINTR);
  buffer_.resize(oldSize + (got > 0 ? static_cast<std::size_t>(got) : 0));
  if (got <= 0) {
    atEnd_ = true;
    if (got < 0) error_ = errno;
    return false;
  }
  return true;
}

bool LineReader::Next(std::string_view& line) {
  std::size_t scanned = start_;
  for (;;) {
    const std::size_t newline = buffer_.find('\n', scanned);
    if (newline != std::string::npos) {
      line = std::string_view(buffer_).substr(start_, newline - start_);
      start_ = newline + 1;
      break;
    }
    scanned = buffer_.size() - start_;  // Fill moves the unread rest to the front
    if (!Fill()) {
      if (start_ == buffer_.size()) return false;
      line = std::string_view(buffer_).substr(start_);  // a last line without a line end
      start_ = buffer_.size();
      break;
    }
  }
  if (line.ends_with('\r')) line.remove_suffix(1);
  return true;
}

}  // namespace korvalin::app
