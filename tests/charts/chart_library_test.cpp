// The chart library is loaded only where its interface version is the program's.
#include <gtest/gtest.h>

#include <QString>

#include "fields/plot_view.hpp"

namespace korvalin::fields {
namespace {

TEST(ChartLibrary, ALibraryOfAnotherInterfaceVersionIsRefusedWithAClearMessage) {
  for (const char* path : {KORVALIN_UNVERSIONED_LIBRARY, KORVALIN_NEXT_VERSION_LIBRARY}) {
    QString why;
    EXPECT_EQ(LoadPlotLibraryFrom(QString::fromUtf8(path), why), nullptr) << path;
    EXPECT_TRUE(why.contains(QStringLiteral("another build of Korvalin"))) << why.toStdString();
  }
}

TEST(ChartLibrary, TheLibraryBuiltWithTheProgramIsLoaded) {
  QString why;
  const PlotLibrary* library = LoadPlotLibraryFrom(QString::fromUtf8(KORVALIN_CHART_LIBRARY), why);
  ASSERT_NE(library, nullptr) << why.toStdString();
  EXPECT_TRUE(why.isEmpty());
  EXPECT_NE(library->createPane, nullptr);
  EXPECT_NE(library->writeFile, nullptr);
}

}  // namespace
}  // namespace korvalin::fields
