// Saving the user's definitions to function.lst and variable.lst, for the list windows' save buttons.
#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace korvalin::calculator {

// Why a save did not happen, in the system's words ("Permission denied", "No space left on device").
struct SaveFailure {
  QString reason;
};

// The file's text: each line ended by CR LF. The lines are the engine's own text, ASCII with "." as
// decimal point, so they are taken byte for byte with no encoding or locale in between.
[[nodiscard]] QByteArray DefinitionFileBytes(std::span<const std::string> lines);

// Writes content to file, creating its folder first. The text goes to a temporary file beside it,
// reaches the disk and only then takes the old file's place, so a crash or a full disk in the middle
// never leaves a truncated definition file behind. Where the folder refuses a new file but the file
// itself is writable, the file is rewritten in place, and put back as it was should that fail.
[[nodiscard]] std::optional<SaveFailure> SaveDefinitionFile(const std::filesystem::path& file,
                                                            const QByteArray& content);

// The temporary files a save makes beside file: the file's name, ".saving." and six letters or digits.
[[nodiscard]] bool IsTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& file);

// Removes the temporary files an interrupted save of file left behind.
void RemoveLeftoverTemporaries(const std::filesystem::path& file);

// The application's one message for a failed read in the middle of a file.
[[nodiscard]] QString FileErrorMessage(const std::filesystem::path& file);

// The message for a save that did not happen.
[[nodiscard]] QString SaveFailedMessage(const std::filesystem::path& file, const SaveFailure& failure);

}  // namespace korvalin::calculator
