// What a definition file held when this program last read or wrote it, to notice another program's save.
#pragma once

#include <QByteArray>
#include <filesystem>
#include <optional>

namespace korvalin::calculator {

// A fingerprint of the whole content: any change of the text changes it, whatever the file's time
// stamps say (two saves within the same second, a copy that keeps the old time).
struct FileStamp {
  bool present = false;  // false: missing or unreadable
  QByteArray digest;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The whole file, or nothing when it cannot be opened or read to its end.
[[nodiscard]] std::optional<QByteArray> ReadWholeFile(const std::filesystem::path& file);

[[nodiscard]] FileStamp StampOf(const std::optional<QByteArray>& content);

}  // namespace korvalin::calculator
