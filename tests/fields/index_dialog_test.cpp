// The index dialog: which texts Ok accepts, what the edit shows between uses, Enter and Escape.
#include "fields/index_dialog.hpp"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace korvalin::fields {
namespace {

TEST(AcceptableIndex, APlainFiniteNumberOfAtLeastOne) {
  const struct {
    const char* text;
    std::optional<double> expected;
  } cases[] = {
      {"1", 1.0},
      {"1.5", 1.5},
      {" 2.4e0 ", 2.4},
      {"0.9", std::nullopt},
      {"-3", std::nullopt},
      {"abc", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"2*3", std::nullopt},
      {"1,5", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(AcceptableIndex(c.text), c.expected) << "text: [" << c.text << "]";
}

class IndexDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    ok = dialog.findChild<QPushButton*>(QStringLiteral("OKButton"));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(ok, nullptr);
  }
  void TearDown() override { dialog.hide(); }

  // Shown without blocking, as exec would show it.
  void Open(double n) {
    dialog.TellIndex(n);
    dialog.open();
  }
  void Type(const char* text) {
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(text));
  }

  TIndexForm dialog;
  QLineEdit* edit = nullptr;
  QPushButton* ok = nullptr;
};

TEST_F(IndexDialog, OkIsEnabledExactlyForAnAcceptableIndex) {
  Open(1);
  EXPECT_EQ(edit->text(), "1");
  Type("0.9");
  EXPECT_FALSE(ok->isEnabled());
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible()) << "Enter must do nothing while Ok is disabled";
  Type("1.5");
  EXPECT_TRUE(ok->isEnabled());
}

TEST_F(IndexDialog, EnterConfirmsAndTheNextUseKeepsTheTextItLeft) {
  Open(1);
  Type("1.50");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.GetIndex(), 1.5);
  EXPECT_EQ(edit->text(), "1.5");

  Open(2.25);
  EXPECT_EQ(dialog.GetIndex(), 2.25);
  EXPECT_EQ(edit->text(), "1.5");
}

TEST_F(IndexDialog, EscapeCancelsAndShowsTheIndexItWasGiven) {
  Open(1.33);
  Type("7");
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(dialog.GetIndex(), 1.33);
  EXPECT_EQ(edit->text(), "1.33");
}

}  // namespace
}  // namespace korvalin::fields
