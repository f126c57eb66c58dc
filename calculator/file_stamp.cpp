// Reading a definition file whole and fingerprinting it.
#include "calculator/file_stamp.hpp"

#include <QCryptographicHash>
#include <QFile>

namespace korvalin::calculator {

std::optional<QByteArray> ReadWholeFile(const std::filesystem::path& file) {
  QFile in(QString::fromStdU16String(file.u16string()));
  if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray content = in.readAll();
  if (in.error() != QFileDevice::NoError) return std::nullopt;
  return content;
}

FileStamp StampOf(const std::optional<QByteArray>& content) {
  if (!content) return {};
  return {.present = true, .digest = QCryptographicHash::hash(*content, QCryptographicHash::Sha256)};
}

}  // namespace korvalin::calculator
