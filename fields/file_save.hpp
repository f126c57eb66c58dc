// Writing a whole file so that it is either the old or the complete new file, never a mix or a stub.
#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>
#include <string_view>

namespace korvalin::fields {

// Why a save did not happen, in the system's words ("Permission denied", "No space left on device").
struct SaveFailure {
  QString reason;
};

// What the temporary file of a save is called: the file's name, this mark and six letters or digits.
inline constexpr std::string_view kSavingMark = ".saving.";
inline constexpr std::size_t kSavingRandomLength = 6;

// Writes content to file. The text goes to a temporary file beside it, reaches the disk and only
// then takes the old file's place, so a crash or a full disk in the middle leaves the old file as
// it was and no stub behind. A link is followed: the file it points to is replaced and the link
// stays. Where the folder refuses a new file but the file itself is writable, the file is
// rewritten in place, and put back as it was should that fail. A target that is no regular file
// (a device, a pipe, a socket) is never written or replaced: the save is refused with the reason.
[[nodiscard]] std::optional<SaveFailure> SaveWholeFile(const std::filesystem::path& file, const QByteArray& content);

// The same for a path as the toolkit holds it.
[[nodiscard]] std::optional<SaveFailure> SaveWholeFile(const QString& file, const QByteArray& content);

}  // namespace korvalin::fields
