// Saving the user's definitions to function.lst and variable.lst, for the list windows' save buttons.
#pragma once

#include <QString>
#include <filesystem>
#include <span>
#include <string>

namespace korvalin::calculator {

enum class SaveResult {
  Saved,
  NotCreated,  // the folder or file could not be created; nothing is written or reported
  WriteError,  // writing failed after the file was opened; the previous file is kept
};

// Writes lines, each ended by CR LF, to file, creating its folder first. The text goes to a
// temporary file that replaces the old one only when complete, so a crash or a full disk in the
// middle never leaves a truncated definition file behind.
[[nodiscard]] SaveResult SaveDefinitionFile(const std::filesystem::path& file, std::span<const std::string> lines);

// The application's one message for a failed read or write in the middle of a file.
[[nodiscard]] QString FileErrorMessage(const std::filesystem::path& file);

}  // namespace korvalin::calculator
