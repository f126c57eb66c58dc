// The keys of the input line, of the whole window and of the history list.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "calculator_fixture.hpp"
#include "engine/decimal_shift.hpp"

namespace korvalin::calculator::testing {
namespace {

using WindowKeys = CalculatorTest;

TEST_F(WindowKeys, EscapeEmptiesTheInputAndKeepsTheFocus) {
  Open();
  QTest::keyClicks(&Edit1(), "1+2");
  QTest::keyClick(&Edit1(), Qt::Key_Escape);
  EXPECT_EQ(Edit1().text(), "");
  EXPECT_TRUE(Edit1().hasFocus());
  EXPECT_TRUE(window->isVisible());
}

TEST_F(WindowKeys, CtrlXPrefixesSetVariableAndSelectsTheWordVariable) {
  Open();
  QGuiApplication::clipboard()->setText("before");
  Edit1().setText("2+3");
  QTest::keyClick(&Edit1(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Edit1().text(), "set variable:=2+3");
  EXPECT_EQ(Edit1().selectionStart(), 4);
  EXPECT_EQ(Edit1().selectedText(), "variable");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before") << "Ctrl+X must not cut";
  QTest::keyClicks(&Edit1(), "s");
  QTest::keyClick(&Edit1(), Qt::Key_Return);
  EXPECT_EQ(LastLine(), "5");
}

TEST_F(WindowKeys, CtrlMStoresTheInputInTAndCtrlRRecallsIt) {
  Open();
  Edit1().setText("6*7");
  QTest::keyClick(&Edit1(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(LastLine(), "set t:=6*7");
  EXPECT_EQ(Edit1().text(), "6*7") << "store leaves the input alone";

  Edit1().setText("1+");
  QTest::keyClick(&Edit1(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(LastLine(), "not a valid expression");
  EXPECT_EQ(Edit1().text(), "1+");

  Edit1().end(false);
  QTest::keyClick(&Edit1(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(Edit1().text(), "1+t");
  QTest::keyClick(&Edit1(), Qt::Key_Return);
  EXPECT_EQ(LastLine(), "43");
}

TEST_F(WindowKeys, CtrlArrowsShiftTheDecimalPointAltWinningOverShift) {
  struct Case {
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    int mode;
  };
  const Case cases[] = {
      {Qt::ControlModifier | Qt::AltModifier, Qt::Key_Left, 0},
      {Qt::ControlModifier | Qt::AltModifier, Qt::Key_Right, 1},
      {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Left, 2},
      {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Right, 3},
      {Qt::ControlModifier, Qt::Key_Left, 4},
      {Qt::ControlModifier, Qt::Key_Right, 5},
      {Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, Qt::Key_Right, 1},
  };
  Open();
  for (const Case& c : cases) {
    Edit1().setText("1234.5");
    QTest::keyClick(&Edit1(), c.key, c.modifiers);
    EXPECT_EQ(Edit1().text().toStdString(), ShiftDecimalPoint("1234.5", c.mode))
        << "modifiers " << c.modifiers.toInt() << " key " << c.key;
  }
}

TEST_F(WindowKeys, ShortcutsActOnlyWithTheirOwnModifiers) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* input;  // the input line afterwards, from "7" with the caret at its end
    int addedLines;
    int selectedLines;  // Enter and browsing select one history line
  };
  // In order: the keypad Up browses to the last line, the 7 that the keypad Enter added.
  const Case cases[] = {
      {"Ctrl+Shift+M stores", Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier, "7", 1, 0},
      {"Ctrl+Shift+R recalls", Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier, "7t", 0, 0},
      {"Ctrl+Shift+X defines a variable", Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier, "set variable:=7", 0, 0},
      {"keypad Enter calculates", Qt::Key_Enter, Qt::KeypadModifier, "7", 2, 1},
      {"keypad Up browses", Qt::Key_Up, Qt::KeypadModifier, "77", 0, 1},
      {"Shift+Up does not browse", Qt::Key_Up, Qt::ShiftModifier, "7", 0, 0},
      {"Ctrl+Up does not browse", Qt::Key_Up, Qt::ControlModifier, "7", 0, 0},
      {"Alt+Down does not browse", Qt::Key_Down, Qt::AltModifier, "7", 0, 0},
  };
  Open();
  for (const Case& c : cases) {
    ListBox1().clearSelection();
    Edit1().setText("7");
    const int before = ListBox1().count();
    QTest::keyClick(&Edit1(), c.key, c.modifiers);
    EXPECT_EQ(Edit1().text(), c.input) << c.name;
    EXPECT_EQ(ListBox1().count(), before + c.addedLines) << c.name;
    EXPECT_EQ(ListBox1().selectedItems().size(), c.selectedLines) << c.name;
  }
}

TEST_F(WindowKeys, UpWithAutoselectReplacesTheResultByEarlierLines) {
  Open();
  Action("AutoMarker1").setChecked(true);
  Calculate("1+1");
  Calculate("2+2");
  for (int presses = 1; presses <= 3; ++presses) {
    QTest::keyClick(&Edit1(), Qt::Key_Up);
    EXPECT_EQ(Edit1().text(), LastLine(presses)) << presses << " x Up";
    EXPECT_EQ(Edit1().selectedText(), LastLine(presses)) << presses << " x Up";
  }
  QTest::keyClick(&Edit1(), Qt::Key_Down);
  EXPECT_EQ(Edit1().text(), LastLine(2));
  ASSERT_EQ(ListBox1().selectedItems().size(), 1);
  EXPECT_EQ(ListBox1().currentRow(), ListBox1().count() - 3);
}

TEST_F(WindowKeys, UpWithoutAutoselectInsertsAfterTheResultThenReplacesTheInsertion) {
  Open();
  Calculate("1+1");
  QTest::keyClick(&Edit1(), Qt::Key_Up);
  EXPECT_EQ(Edit1().text(), "21+1");
  EXPECT_EQ(Edit1().selectedText(), "1+1");
  QTest::keyClick(&Edit1(), Qt::Key_Up);
  EXPECT_EQ(Edit1().text(), "2");  // the empty start line
  QTest::keyClick(&Edit1(), Qt::Key_Down);
  QTest::keyClick(&Edit1(), Qt::Key_Down);
  QTest::keyClick(&Edit1(), Qt::Key_Down);
  EXPECT_EQ(Edit1().text(), "22") << "Down stops at the last line";
}

TEST_F(WindowKeys, BrowsingStartsFromTheLastLineWhenNothingIsSelected) {
  Open();
  ListBox1().clearSelection();
  Edit1().clear();
  for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
    ListBox1().clearSelection();
    QTest::keyClick(&Edit1(), key);
    EXPECT_EQ(ListBox1().currentRow(), 3) << "key " << key;
  }
  // Up in the list itself browses as well and hands the focus to the input line.
  ListBox1().setFocus();
  QTest::keyClick(&ListBox1(), Qt::Key_Up);
  EXPECT_EQ(ListBox1().currentRow(), 2);
  EXPECT_EQ(Edit1().text(), "press the Korvalin button for help and more info...");
  EXPECT_TRUE(Edit1().hasFocus());
}

TEST_F(WindowKeys, SpaceAndDoubleClickInsertTheCurrentLineAtTheCaret) {
  Open();
  Calculate("6*7");
  Edit1().setText("1+");
  ListBox1().setFocus();
  QTest::keyClick(&ListBox1(), Qt::Key_Space);
  EXPECT_EQ(Edit1().text(), "1+42");
  EXPECT_TRUE(Edit1().hasFocus());

  Edit1().setText("(");
  const QRect lineRect = ListBox1().visualItemRect(ListBox1().item(ListBox1().count() - 2));
  // A real double click: press and release, then the double-click press.
  QTest::mouseClick(ListBox1().viewport(), Qt::LeftButton, {}, lineRect.center());
  QTest::mouseDClick(ListBox1().viewport(), Qt::LeftButton, {}, lineRect.center());
  EXPECT_EQ(Edit1().text(), "(6*7");
}

TEST_F(WindowKeys, CtrlXInTheListDefinesTheCurrentLineAsVariable) {
  Open();
  Calculate("6*7");
  ListBox1().setFocus();
  QTest::keyClick(&ListBox1(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Edit1().text(), "set variable:=42");
  EXPECT_EQ(Edit1().selectedText(), "variable");
  EXPECT_TRUE(Edit1().hasFocus());

  // With the history cleared there is no current line and nothing happens.
  Button("SpeedButton9").click();
  EXPECT_EQ(ListBox1().count(), 0);
  Edit1().setText("kept");
  ListBox1().setFocus();
  QTest::keyClick(&ListBox1(), Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(&ListBox1(), Qt::Key_Space);
  EXPECT_EQ(Edit1().text(), "kept");
}

TEST_F(WindowKeys, CopiesJoinHistoryLinesWithCrLfInListOrder) {
  Open();
  // Selected bottom-up, copied top-down.
  ListBox1().clearSelection();
  ListBox1().item(2)->setSelected(true);
  ListBox1().item(0)->setSelected(true);
  Action("copyselectedtoclipboard1").trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "Welcome to Korvalin !\r\npress the Korvalin button for help and more info...");

  Action("copyalltoclipboard1").trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "Welcome to Korvalin !\r\n\r\npress the Korvalin button for help and more info...\r\n\r\n");
}

TEST_F(WindowKeys, ClearButtonsEmptyInputAndHistory) {
  Open();
  Edit1().setText("1+2");
  Button("SpeedButton12").click();
  EXPECT_EQ(Edit1().text(), "");
  EXPECT_TRUE(Edit1().hasFocus());
  Button("SpeedButton9").click();
  EXPECT_EQ(ListBox1().count(), 0);
  Calculate("1");
  EXPECT_EQ(History(), QStringList({"1", "1"}));
}

}  // namespace
}  // namespace korvalin::calculator::testing
