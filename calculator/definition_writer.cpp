// Atomic writing of the definition files through QSaveFile.
#include "calculator/definition_writer.hpp"

#include <QByteArray>
#include <QSaveFile>
#include <system_error>

namespace korvalin::calculator {
namespace {

QString ToQString(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

// The lines are the engine's own text, ASCII with "." as decimal point, so they are written byte
// for byte with no encoding or locale in between.
bool WriteLines(QSaveFile& file, std::span<const std::string> lines) {
  for (const std::string& line : lines) {
    QByteArray bytes(line.data(), static_cast<qsizetype>(line.size()));
    bytes.append("\r\n");
    if (file.write(bytes) != bytes.size()) return false;
  }
  return true;
}

}  // namespace

SaveResult SaveDefinitionFile(const std::filesystem::path& file, std::span<const std::string> lines) {
  std::error_code ignored;  // an existing folder is fine; a missing one makes the open below fail
  std::filesystem::create_directories(file.parent_path(), ignored);

  QSaveFile out(ToQString(file));
  if (!out.open(QIODevice::WriteOnly)) return SaveResult::NotCreated;
  // commit() overlooks a failure of the final flush of the write buffer and would then put a
  // truncated file in the old one's place, so the flush is checked here first.
  if (!WriteLines(out, lines) || !out.flush()) {
    out.cancelWriting();
    return SaveResult::WriteError;
  }
  return out.commit() ? SaveResult::Saved : SaveResult::WriteError;
}

QString FileErrorMessage(const std::filesystem::path& file) {
  return QStringLiteral("Input/output error on the file %1.").arg(ToQString(file));
}

}  // namespace korvalin::calculator
