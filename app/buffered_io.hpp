// Line input and output on raw file descriptors, buffered so a batch costs few system calls.
#pragma once

#include <string>
#include <string_view>

namespace korvalin::app {

// Collects output and writes it in large blocks. Call Flush before the process ends.
class OutputBuffer {
 public:
  explicit OutputBuffer(int fd) : fd_(fd) {}
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  // Appends text plus a newline; writes the buffer out once it is large. False once a write has
  // failed: nothing more reaches the output, so the caller had better stop producing it.
  [[nodiscard]] bool AppendLine(std::string_view text);
  // Writes everything collected so far. False once any write has failed.
  [[nodiscard]] bool Flush();
  // The errno of the first failed write; 0 while every write succeeded.
  [[nodiscard]] int error() const { return error_; }

 private:
  int fd_;
  std::string buffer_;
  int error_ = 0;
};

// Reads lines, each without its line end ("\n" or "\r\n"). The last line needs no line end.
class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd) {}
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // False at the end of the input or on a read error (then error() is its errno). The view
  // stays valid until the next call.
  [[nodiscard]] bool Next(std::string_view& line);
  [[nodiscard]] int error() const { return error_; }

 private:
  // Appends the next block of input; false at the end or on an error.
  bool Fill();

  int fd_;
  std::string buffer_;
  std::size_t start_ = 0;  // the first byte of buffer_ not yet handed out
  bool atEnd_ = false;
  int error_ = 0;
};

// Writes all of text to fd, retrying short writes. False when a write fails; errno tells why.
[[nodiscard]] bool WriteAll(int fd, std::string_view text);

// Says "korvalin: write error: REASON" on standard error, REASON being the text of error, an errno.
// Every output of the programs that fails ends up here, once, and the program then exits with 1.
void ReportWriteError(int error);

// Writes all of text to standard output; when that fails, reports it as above. True when written.
[[nodiscard]] bool WriteOutputOrReport(std::string_view text);

// Opens /dev/null as standard input when the process was started with it closed, so that the
// program reads an empty input instead of the first file it opens itself. Call it first in main.
void KeepStandardInputOpen();

}  // namespace korvalin::app
