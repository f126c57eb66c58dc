// Reading a definition file whole and fingerprinting it.
#include "calculator/file_stamp.hpp"

#include <QCryptographicHash>
#include <QFile>

namespace korvalin::calculator {

std::variant<QByteArray, ReadRefusal> ReadRegularFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (status.type() == std::filesystem::file_type::not_found) return ReadRefusal::Missing;
  if (error) return ReadRefusal::Unreadable;
  if (status.type() != std::filesystem::file_type::regular) return ReadRefusal::NotRegular;
  QFile in(QString::fromStdU16String(file.u16string()));
  if (!in.open(QIODevice::ReadOnly)) return ReadRefusal::Unreadable;
  if (in.size() > kLargestReadFile) return ReadRefusal::TooLarge;
  QByteArray content = in.readAll();
  if (in.error() != QFileDevice::NoError) return ReadRefusal::Unreadable;
  if (content.size() > kLargestReadFile) return ReadRefusal::TooLarge;
  return content;
}

std::optional<QByteArray> ReadWholeFile(const std::filesystem::path& file) {
  std::variant<QByteArray, ReadRefusal> read = ReadRegularFile(file);
  if (auto* content = std::get_if<QByteArray>(&read)) return std::move(*content);
  return std::nullopt;
}

FileStamp StampOf(const std::optional<QByteArray>& content) {
  if (!content) return {};
  return {.present = true, .digest = QCryptographicHash::hash(*content, QCryptographicHash::Sha256)};
}

}  // namespace korvalin::calculator
