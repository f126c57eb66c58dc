// How long the refraction window takes to open with a large glasses file: materials.lst read and
// checked, the window made and its glass list filled, on Qt's offscreen platform. Each size is
// set against the smallest, per line: a reading that grows linearly keeps the ratio near 1.
//   glass_file_bench [RUNS]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/service.hpp"
#include "fields/material_catalog.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_context.hpp"
#include "optics/optics_windows.hpp"

namespace {

constexpr std::array<int, 4> kLines = {25000, 50000, 100000, 200000};

// n glasses, each of a name of its own with the catalogue's N-BK7 coefficients.
bool WriteGlasses(const QString& path, int n) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  std::string text;
  for (int i = 0; i < n; ++i) {
    text += "glass" + std::to_string(i) +
            " 1.03961212 0.00600069867 0.231792344 0.0200179144 1.01046945 103.560653 0.3 2.5 bench\n";
  }
  return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir home;
  const QString path = QDir(home.path()).filePath(QStringLiteral("materials.lst"));
  // Qt's remarks on the offscreen platform would come between the figures.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  korvalin::StartEngine();
  QApplication app(argc, argv);
  korvalin::fields::SetMaterialFaultReporter([](QWidget*, const QString&) {});
  const korvalin::optics::OpticsWindowRow& row = *korvalin::optics::FindOpticsWindow("refraction");

  std::printf("%8s  %10s  %14s  %s   (median of %d)\n", "lines", "open (ms)", "ms/1000 lines", "per line vs first",
              runs);
  double reference = 0;
  for (const int lines : kLines) {
    if (!WriteGlasses(path, lines)) return 1;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
      QElapsedTimer clock;
      clock.start();
      korvalin::fields::ReloadMaterials(path.toStdString());
      const std::unique_ptr<korvalin::fields::OpticsWindow> window = row.create(korvalin::fields::WindowContext{});
      window->show();
      QApplication::processEvents();
      times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    const double perThousand = Median(times) / lines * 1000;
    if (reference == 0) reference = perThousand;
    std::printf("%8d  %10.0f  %14.2f  %.2f\n", lines, Median(times), perThousand, perThousand / reference);
  }
  korvalin::ShutdownEngine();
  return 0;
}
