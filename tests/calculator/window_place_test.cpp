// Every window reopens where it was left, in the same run and after a restart, and never off the screens.
#include "calculator/window_place.hpp"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <vector>

#include "calculator/settings_store.hpp"
#include "program_fixture.hpp"

namespace korvalin::calculator::testing {
namespace {

TEST(WindowPlace, APlaceIsKeptWhileItsTopEdgeCanBeGrabbedOnSomeScreen) {
  const std::vector<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
  const struct {
    const char* rule;
    QRect place;
    QRect expected;
  } cases[] = {
      {"inside the first screen", QRect(100, 100, 400, 300), QRect(100, 100, 400, 300)},
      {"on the second screen", QRect(2500, 200, 400, 300), QRect(2500, 200, 400, 300)},
      {"half off the left edge, its top still grabbed", QRect(-200, 50, 400, 300), QRect(-200, 50, 400, 300)},
      {"right of every screen: moved in at the right edge", QRect(4000, 100, 400, 300), QRect(1520, 100, 400, 300)},
      {"above every screen: moved down to the top", QRect(100, -900, 400, 300), QRect(100, 0, 400, 300)},
      {"below the second screen's bottom, first screen's too", QRect(2000, 1500, 400, 300), QRect(1520, 780, 400, 300)},
      {"larger than the screen: top left corner on it", QRect(-3000, -3000, 2500, 1500), QRect(0, 0, 2500, 1500)},
  };
  for (const auto& c : cases) EXPECT_EQ(OntoAScreen(c.place, screens), c.expected) << c.rule;
  EXPECT_EQ(OntoAScreen(QRect(-9000, 0, 10, 10), {}), QRect(-9000, 0, 10, 10)) << "no screen: nothing to go by";
}

class WindowPlaces : public ProgramTest {
 protected:
  // The window of that object name on screen; null when none is.
  static QWidget* Shown(const char* objectName) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() == QLatin1String(objectName) && top->isVisible()) return top;
    }
    return nullptr;
  }
};

TEST_F(WindowPlaces, EveryWindowReopensWhereItWasLeftInTheSameRunAndAfterARestart) {
  Start();
  const QPoint calculatorAt(37, 41);
  window->move(calculatorAt);
  const struct {
    const char* item;
    const char* windowName;
    QPoint at;
  } windows[] = {
      {MenuName("spectral"), "ConversionForm", QPoint(210, 120)},
      {MenuName("fabry-perot"), "FabryPerotForm", QPoint(260, 150)},
      {"Funktionen1", "Form3", QPoint(90, 300)},
  };
  for (const auto& w : windows) Action(w.item).trigger();
  std::vector<QWidget*> opened;
  for (const auto& w : windows) {
    QWidget* top = Shown(w.windowName);
    ASSERT_NE(top, nullptr) << w.windowName;
    top->move(w.at);
    opened.push_back(top);
  }
  // Closed and opened again in the same run.
  Action(windows[0].item).trigger();
  ASSERT_FALSE(opened[0]->isVisible());
  Action(windows[0].item).trigger();
  EXPECT_EQ(opened[0]->pos(), windows[0].at);

  Restart();
  EXPECT_EQ(window->pos(), calculatorAt);
  for (const auto& w : windows) {
    Action(w.item).trigger();
    const QWidget* top = Shown(w.windowName);
    ASSERT_NE(top, nullptr) << w.windowName;
    EXPECT_EQ(top->pos(), w.at) << w.windowName;
  }
}

TEST_F(WindowPlaces, AWindowLeftOffEveryScreenReopensOnOne) {
  {
    const auto settings = Settings();
    SaveWindowPlace(*settings, QStringLiteral("Rechner"), QRect(-20000, 50000, 535, 360));
    SaveWindowPlace(*settings, QStringLiteral("ConversionForm"), QRect(90000, -400, 300, 200));
  }
  Start();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(window->geometry().topLeft()));
  const fields::OpticsWindow& spectral = OpenOptics("spectral");
  EXPECT_TRUE(screen.contains(spectral.geometry().topLeft()));
}

}  // namespace
}  // namespace korvalin::calculator::testing
