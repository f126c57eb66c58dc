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
    QLibrary file(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("korvalin_charts")));
    const auto entry = reinterpret_cast<PlotLibraryEntry>(file.resolve(kPlotLibraryEntry));
    if (entry == nullptr) return Loaded{nullptr, file.errorString()};
    return Loaded{entry(), {}};
  }();
  why = loaded.failure;
  return loaded.library;
}

}  // namespace korvalin::fields
