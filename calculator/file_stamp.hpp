// What a definition file held when this program last read or wrote it, to notice another program's save.
#pragma once

#include <QByteArray>
#include <filesystem>
#include <optional>
#include <variant>

namespace korvalin::calculator {

// A fingerprint of the whole content: any change of the text changes it, whatever the file's time
// stamps say (two saves within the same second, a copy that keeps the old time).
struct FileStamp {
  bool present = false;  // false: missing or unreadable
  QByteArray digest;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Far above any file Korvalin writes or a person types: a larger one is no file of ours.
inline constexpr qint64 kLargestReadFile = qint64{64} * 1024 * 1024;

// Why a file was not read. Only a regular file (or a link to one) is opened: a pipe would wait for
// a writer for ever and a device such as /dev/zero never ends.
enum class ReadRefusal { Missing, NotRegular, TooLarge, Unreadable };

// The whole file, or why it was not read.
[[nodiscard]] std::variant<QByteArray, ReadRefusal> ReadRegularFile(const std::filesystem::path& file);

// The whole file, or nothing when ReadRegularFile refuses it.
[[nodiscard]] std::optional<QByteArray> ReadWholeFile(const std::filesystem::path& file);

[[nodiscard]] FileStamp StampOf(const std::optional<QByteArray>& content);

}  // namespace korvalin::calculator
