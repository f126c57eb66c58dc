// Writing a definition file so that it is either the old or the complete new file, never a mix.
#include "calculator/definition_writer.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>

namespace korvalin::calculator {
namespace {

QString ToQString(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

// A link is followed, so the leftovers are looked for beside the file it points to.
std::filesystem::path ResolvedTarget(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_symlink(file, error)) return file;
  std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
  return error ? file : target;
}

}  // namespace

QByteArray DefinitionFileBytes(std::span<const std::string> lines) {
  QByteArray bytes;
  for (const std::string& line : lines) {
    bytes.append(line.data(), static_cast<qsizetype>(line.size()));
    bytes.append("\r\n");
  }
  return bytes;
}

std::optional<SaveFailure> SaveDefinitionFile(const std::filesystem::path& file, const QByteArray& content) {
  std::error_code ignored;  // an existing folder is fine; a missing one makes the writing below fail
  std::filesystem::create_directories(file.parent_path(), ignored);
  return fields::SaveWholeFile(file, content);
}

bool IsTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& file) {
  const std::string name = candidate.filename().string();
  const std::string prefix = file.filename().string() + std::string(fields::kSavingMark);
  if (name.size() != prefix.size() + fields::kSavingRandomLength || !name.starts_with(prefix)) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

void RemoveLeftoverTemporaries(const std::filesystem::path& file) {
  const std::filesystem::path target = ResolvedTarget(file);
  std::error_code error;
  for (std::filesystem::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;  // what cannot be removed now is tried again at the next start
    if (entry->is_regular_file(ignored) && IsTemporaryOf(entry->path(), target)) {
      std::filesystem::remove(entry->path(), ignored);
    }
  }
}

QString FileErrorMessage(const std::filesystem::path& file) {
  return QStringLiteral("Input/output error on the file %1.").arg(ToQString(file));
}

QString SaveFailedMessage(const std::filesystem::path& file, const SaveFailure& failure) {
  return QStringLiteral("The file %1 was not saved: %2.").arg(ToQString(file), failure.reason);
}

}  // namespace korvalin::calculator
