// Writing a definition file so that it is either the old or the complete new file, never a mix.
#include "calculator/definition_writer.hpp"

#include <QFile>
#include <QTemporaryFile>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string_view>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvalin::calculator {
namespace {

constexpr std::string_view kTemporaryMark = ".saving.";
constexpr std::size_t kRandomLength = 6;  // the XXXXXX the temporary file's name ends in

QString ToQString(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

std::filesystem::path ToPath(const QString& name) { return std::filesystem::path(name.toStdU16String()); }

SaveFailure SystemFailure(int error) { return {QString::fromStdString(std::generic_category().message(error))}; }

// A link is followed, so the file it points to is replaced and the link stays a link.
std::filesystem::path ResolvedTarget(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_symlink(file, error)) return file;
  std::filesystem::path target = std::filesystem::canonical(file, error);
  return error ? file : target;
}

// Moves what was written from the system's caches to the disk.
std::optional<SaveFailure> SyncToDisk(QFileDevice& file) {
  if (!file.flush()) return SaveFailure{file.errorString()};
#ifdef Q_OS_WIN
  if (::_commit(file.handle()) != 0) return SystemFailure(errno);
#else
  if (::fsync(file.handle()) != 0) return SystemFailure(errno);
#endif
  return std::nullopt;
}

// Writes content from the file's first byte on. Where the system allows, the writing goes past
// the toolkit, whose report of a write cut short names no reason.
std::optional<SaveFailure> WriteFromStart(QFileDevice& file, const QByteArray& content) {
#ifdef Q_OS_WIN
  if (!file.seek(0) || file.write(content) != content.size()) return SaveFailure{file.errorString()};
#else
  qsizetype done = 0;
  while (done < content.size()) {
    const ssize_t written = ::pwrite(file.handle(), content.constData() + done,
                                     static_cast<std::size_t>(content.size() - done), static_cast<off_t>(done));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return SystemFailure(written < 0 ? errno : EIO);
    done += written;
  }
#endif
  return std::nullopt;
}

std::optional<SaveFailure> WriteAndSync(QFileDevice& file, const QByteArray& content) {
  if (auto failure = WriteFromStart(file, content)) return failure;
  return SyncToDisk(file);
}

// The new file keeps the old one's permissions; a first file gets what the user's umask allows.
void MatchPermissions([[maybe_unused]] QFileDevice& temporary, [[maybe_unused]] const std::filesystem::path& target) {
#ifndef Q_OS_WIN
  struct stat old {};
  mode_t mode = 0;
  if (::stat(target.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  (void)::fchmod(temporary.handle(), mode);  // failing leaves the file private to its owner, which is safe
#endif
}

// The folder records the rename; syncing it makes the new name last. Some file systems refuse to
// sync a folder, and then the file is complete under one name or the other anyway.
void SyncFolder([[maybe_unused]] const std::filesystem::path& folder) {
#ifndef Q_OS_WIN
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  (void)::fsync(handle);
  ::close(handle);
#endif
}

std::optional<SaveFailure> ReplaceThroughTemporary(QTemporaryFile& temporary, const std::filesystem::path& target,
                                                   const QByteArray& content) {
  MatchPermissions(temporary, target);
  if (auto failure = WriteAndSync(temporary, content)) return failure;  // the temporary file is removed
  temporary.close();
  std::error_code error;
  std::filesystem::rename(ToPath(temporary.fileName()), target, error);
  if (error) return SaveFailure{QString::fromStdString(error.message())};
  temporary.setAutoRemove(false);
  SyncFolder(target.parent_path());
  return std::nullopt;
}

// For a folder that takes no new file while the file itself may be written: the file is
// overwritten from its start and cut to the new length. Should that fail, the old text is written
// back, as far as the disk allows.
std::optional<SaveFailure> RewriteInPlace(const std::filesystem::path& target, const QByteArray& content) {
  QFile file(ToQString(target));
  if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return SaveFailure{file.errorString()};
  const QByteArray previous = file.readAll();
  if (file.error() != QFileDevice::NoError) return SaveFailure{file.errorString()};

  std::optional<SaveFailure> failure = WriteFromStart(file, content);
  if (!failure && !file.resize(content.size())) failure = SaveFailure{file.errorString()};
  if (!failure) failure = SyncToDisk(file);
  if (failure && !WriteFromStart(file, previous)) {
    (void)file.resize(previous.size());
    (void)SyncToDisk(file);
  }
  return failure;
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

  const std::filesystem::path target = ResolvedTarget(file);
  QTemporaryFile temporary(ToQString(target) + QString::fromLatin1(kTemporaryMark) +
                           QString(static_cast<qsizetype>(kRandomLength), QChar('X')));
  if (temporary.open()) return ReplaceThroughTemporary(temporary, target, content);
  return RewriteInPlace(target, content);
}

bool IsTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& file) {
  const std::string name = candidate.filename().string();
  const std::string prefix = file.filename().string() + std::string(kTemporaryMark);
  if (name.size() != prefix.size() + kRandomLength || !name.starts_with(prefix)) return false;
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
