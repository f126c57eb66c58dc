// Writing a whole file through a temporary one beside it, or in place where the folder takes none.
#include "fields/file_save.hpp"

#include <QFile>
#include <QTemporaryFile>
#include <array>
#include <cerrno>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvalin::fields {
namespace {

namespace fs = std::filesystem;

QString ToQString(const fs::path& path) { return QString::fromStdU16String(path.u16string()); }

fs::path ToPath(const QString& name) { return fs::path(name.toStdU16String()); }

SaveFailure SystemFailure(int error) { return {QString::fromStdString(std::generic_category().message(error))}; }

// A link is followed, also one to a file not made yet, so the file it points to is written and the
// link stays a link.
fs::path ResolvedTarget(const fs::path& file) {
  std::error_code error;
  if (!fs::is_symlink(file, error)) return file;
  fs::path target = fs::weakly_canonical(file, error);
  return error ? file : target;
}

// What a target that is no regular file is, for the reason of a refused save.
struct KindWord {
  fs::file_type type;
  const char* word;
};
constexpr std::array kNotRegular{
    KindWord{fs::file_type::character, "a device"},
    KindWord{fs::file_type::block, "a device"},
    KindWord{fs::file_type::fifo, "a pipe"},
    KindWord{fs::file_type::socket, "a socket"},
    KindWord{fs::file_type::unknown, "no regular file"},
};

// Why the target may not be written: a device, a pipe or a socket stays what it is. A folder is
// left to the writing below, which the system refuses with its own words.
std::optional<SaveFailure> RefusedTarget(const fs::path& file, const fs::path& target) {
  std::error_code error;
  const fs::file_type type = fs::status(target, error).type();
  for (const KindWord& kind : kNotRegular) {
    if (kind.type != type) continue;
    const QString what = QString::fromLatin1(kind.word);
    if (target == file) return SaveFailure{QStringLiteral("it is %1, not a regular file").arg(what)};
    return SaveFailure{QStringLiteral("it links to %1, %2, not a regular file").arg(ToQString(target), what)};
  }
  return std::nullopt;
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
void MatchPermissions([[maybe_unused]] QFileDevice& temporary, [[maybe_unused]] const fs::path& target) {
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
void SyncFolder([[maybe_unused]] const fs::path& folder) {
#ifndef Q_OS_WIN
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  (void)::fsync(handle);
  ::close(handle);
#endif
}

std::optional<SaveFailure> ReplaceThroughTemporary(QTemporaryFile& temporary, const fs::path& target,
                                                   const QByteArray& content) {
  MatchPermissions(temporary, target);
  if (auto failure = WriteAndSync(temporary, content)) return failure;  // the temporary file is removed
  temporary.close();
  std::error_code error;
  fs::rename(ToPath(temporary.fileName()), target, error);
  if (error) return SaveFailure{QString::fromStdString(error.message())};
  temporary.setAutoRemove(false);
  SyncFolder(target.parent_path());
  return std::nullopt;
}

// For a folder that takes no new file while the file itself may be written: the file is
// overwritten from its start and cut to the new length. Should that fail, the old text is written
// back, as far as the disk allows.
std::optional<SaveFailure> RewriteInPlace(const fs::path& target, const QByteArray& content) {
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

std::optional<SaveFailure> SaveWholeFile(const fs::path& file, const QByteArray& content) {
  const fs::path target = ResolvedTarget(file);
  if (auto refused = RefusedTarget(file, target)) return refused;
  QTemporaryFile temporary(ToQString(target) + QString::fromLatin1(kSavingMark.data(), kSavingMark.size()) +
                           QString(static_cast<qsizetype>(kSavingRandomLength), QChar('X')));
  if (temporary.open()) return ReplaceThroughTemporary(temporary, target, content);
  // Only a file that is there is rewritten in place: a new one would be an empty stub if the
  // writing failed.
  std::error_code error;
  if (!fs::is_regular_file(target, error)) return SaveFailure{temporary.errorString()};
  return RewriteInPlace(target, content);
}

std::optional<SaveFailure> SaveWholeFile(const QString& file, const QByteArray& content) {
  return SaveWholeFile(ToPath(file), content);
}

}  // namespace korvalin::fields
