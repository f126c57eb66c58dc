// Saving the user's definitions to function.lst and variable.lst, for the list windows' save buttons.
#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "fields/file_save.hpp"

namespace korvalin::calculator {

using fields::SaveFailure;

// The file's text: each line ended by CR LF. The lines are the engine's own text, ASCII with "." as
// decimal point, so they are taken byte for byte with no encoding or locale in between.
[[nodiscard]] QByteArray DefinitionFileBytes(std::span<const std::string> lines);

// Writes content to file as fields::SaveWholeFile does, creating its folder first.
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
