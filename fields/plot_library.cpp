// Loading the chart library from the program's folder, refusing one of another interface version.
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "fields/plot_view.hpp"

namespace korvalin::fields {

const PlotLibrary* LoadPlotLibrary(QString& why) {
  struct Loaded {
    const PlotLibrary* library = nullptr;
    QString failure;
  };
  // Only the program's own folder: the library is part of the program, and a search path
  // would let another folder's file of that name run inside it.
  static const Loaded loaded = [] {
    Loaded result;
    result.library = LoadPlotLibraryFrom(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("korvalin_charts")), result.failure);
    return result;
  }();
  why = loaded.failure;
  return loaded.library;
}

const PlotLibrary* LoadPlotLibraryFrom(const QString& path, QString& why) {
  QLibrary file(path);
  if (!file.load()) {
    why = file.errorString();
    return nullptr;
  }
  // A library without the version entry predates it, and is as foreign as one of another version.
  const auto version = reinterpret_cast<PlotLibraryVersionEntry>(file.resolve(kPlotLibraryVersionEntry));
  const int found = version != nullptr ? version() : 0;
  if (found != kPlotLibraryVersion) {
    why = QStringLiteral(
              "The chart library %1 belongs to another build of Korvalin (interface %2, this program "
              "needs %3); install Korvalin again.")
              .arg(file.fileName())
              .arg(found)
              .arg(kPlotLibraryVersion);
    return nullptr;
  }
  const auto entry = reinterpret_cast<PlotLibraryEntry>(file.resolve(kPlotLibraryEntry));
  if (entry == nullptr) {
    why = file.errorString();
    return nullptr;
  }
  why.clear();
  return entry();
}

}  // namespace korvalin::fields
