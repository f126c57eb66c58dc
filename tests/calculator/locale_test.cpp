// Under a locale with a decimal comma, results, constants and saved definitions keep the point.
#include <QLocale>
#include <QMenu>
#include <clocale>
#include <string>

#include "calculator_fixture.hpp"

namespace korvalin::calculator::testing {
namespace {

class GermanLocale : public CalculatorTest {
 protected:
  void SetUp() override {
    CalculatorTest::SetUp();
    savedLocale_ = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }
  void TearDown() override {
    std::setlocale(LC_ALL, savedLocale_.c_str());
    QLocale::setDefault(QLocale::c());
    CalculatorTest::TearDown();
  }

 private:
  std::string savedLocale_;
};

TEST_F(GermanLocale, NumbersKeepTheDecimalPointEverywhere) {
  WriteDataFile("variable.lst", "set k:=0.5\r\n");
  Open();
  Calculate("1/4");
  EXPECT_EQ(LastLine(), "0.25");
  Calculate("1,5+k");
  EXPECT_EQ(LastLine(), "2");
  Calculate("2.5e-3");
  EXPECT_EQ(LastLine(), "0.0025");

  Edit1().clear();
  window->findChild<QMenu*>("Konstantenbequem1")->actions()[2]->trigger();
  EXPECT_EQ(Edit1().text(), "299.792458");

  Calculate("set q:=1/8");
  window->SaveVariableFile();
  EXPECT_EQ(ReadDataFile("variable.lst"), "set k:=0.5\r\nset q:=0.125\r\n");
}

}  // namespace
}  // namespace korvalin::calculator::testing
