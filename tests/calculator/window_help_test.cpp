// Every window's own help: F1 and the "help" item of each optics window open the help at that
// window's section, F1 in the calculator, the mini window and the lists at the calculator's part, and each
// section's worked example is what the window shows.
#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <algorithm>
#include <string>
#include <vector>

#include "app/program_windows.hpp"
#include "calculator/help_key.hpp"
#include "calculator_fixture.hpp"
#include "fields/optics_window.hpp"
#include "fields/window_actions.hpp"
#include "optics/optics_windows.hpp"

namespace korvalin::calculator::testing {
namespace {

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

using fields::ExampleInput;
using fields::ExampleResult;
using fields::ExampleText;

class WindowHelp : public CalculatorTest {
 protected:
  // The calculator with its windows wired as the program wires them.
  void OpenProgram() {
    Open();
    // Wired after the first activation, which would show the help over the calculator.
    program = std::make_unique<app::ProgramWindows>(*window, *workspace);
  }
  void TearDown() override {
    program.reset();
    CalculatorTest::TearDown();
  }

  fields::OpticsWindow& ShowOptics(std::string_view name) {
    const optics::OpticsWindowRow* row = optics::FindOpticsWindow(name);
    if (row == nullptr) throw std::logic_error("no optics window " + std::string(name));
    fields::OpticsWindow& opened = program->Optics(*row);
    ShowActive(opened);
    return opened;
  }
  static void ShowActive(QWidget& shown) {
    shown.show();
    shown.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&shown)) << shown.objectName().toStdString();
  }

  [[nodiscard]] QTextBrowser& Browser() const {
    return *program->Help().findChild<QTextBrowser*>(QStringLiteral("RichEdit1"));
  }
  // The help is on screen with its caret at the first occurrence of heading, which starts its
  // line and stands in the view.
  [[nodiscard]] ::testing::AssertionResult HelpShowsAt(const QString& heading) const {
    if (!program->Help().isVisible()) return ::testing::AssertionFailure() << "the help is not shown";
    const QTextCursor found = Browser().document()->find(heading, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull()) return ::testing::AssertionFailure() << "not in the help text";
    if (!found.block().text().startsWith(heading)) {
      return ::testing::AssertionFailure() << "first found inside " << found.block().text().toStdString();
    }
    if (Browser().textCursor().position() != found.selectionStart()) {
      return ::testing::AssertionFailure()
             << "the caret stands in " << Browser().textCursor().block().text().toStdString();
    }
    const int top = Browser().cursorRect().top();
    if (top < 0 || top >= Browser().viewport()->height()) {
      return ::testing::AssertionFailure() << "the heading stands " << top << " pixels from the top, out of view";
    }
    return ::testing::AssertionSuccess();
  }
  void HideHelp() {
    program->Help().hide();
    Browser().verticalScrollBar()->setValue(0);
    Browser().moveCursor(QTextCursor::Start);
  }

  std::unique_ptr<app::ProgramWindows> program;
};

TEST_F(WindowHelp, EveryOpticsWindowHasAHeadedSectionWithAWorkedExample) {
  for (const optics::OpticsWindowRow& row : optics::OpticsWindowRows()) {
    ASSERT_NE(row.help, nullptr) << row.name << " has no section in the help";
    EXPECT_FALSE(row.help->heading.empty() || row.help->topic.empty() || row.help->summary.empty()) << row.name;
    EXPECT_FALSE(row.help->inputs.empty() || row.help->results.empty()) << row.name << " has no worked example";
  }
}

TEST_F(WindowHelp, F1InEveryOpticsWindowOpensTheHelpAtItsSection) {
  OpenProgram();
  for (const optics::OpticsWindowRow& row : optics::OpticsWindowRows()) {
    fields::OpticsWindow& opened = ShowOptics(row.name);
    HideHelp();
    QTest::keyClick(&opened, Qt::Key_F1);
    EXPECT_TRUE(HelpShowsAt(Latin1(row.help->heading))) << row.name;
    // From a field too, where the keys go while typing.
    HideHelp();
    ShowActive(opened);
    opened.FieldEdit(0)->setFocus();
    QTest::keyClick(opened.FieldEdit(0), Qt::Key_F1);
    EXPECT_TRUE(HelpShowsAt(Latin1(row.help->heading))) << row.name << ", F1 in its first field";
    opened.close();
  }
}

TEST_F(WindowHelp, TheHelpItemStandsLastInEveryOpticsMenuBarShowingItsKey) {
  OpenProgram();
  for (const optics::OpticsWindowRow& row : optics::OpticsWindowRows()) {
    fields::OpticsWindow& opened = ShowOptics(row.name);
    QAction* item = opened.HelpItem();
    ASSERT_NE(item, nullptr) << row.name;
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F1)) << row.name;
    EXPECT_TRUE(item->text().contains(QStringLiteral("F1"))) << row.name << ": " << item->text().toStdString();
    EXPECT_TRUE(item->isEnabled()) << row.name;
    const QList<QAction*> bar = opened.menuBar()->actions();
    EXPECT_EQ(bar.constLast(), item) << row.name;
    ASSERT_GE(bar.size(), 2) << row.name;
    EXPECT_EQ(bar[bar.size() - 2], opened.CopyTableItem()) << row.name << ": the window's own menus come first";
    HideHelp();
    item->trigger();
    EXPECT_TRUE(HelpShowsAt(Latin1(row.help->heading))) << row.name << ", by the item";
    opened.close();
  }
}

TEST_F(WindowHelp, AnOpticsWindowWithoutCalculatorHasItsHelpItemDisabled) {
  for (const optics::OpticsWindowRow& row : optics::OpticsWindowRows()) {
    const std::unique_ptr<fields::OpticsWindow> alone = row.create(fields::WindowContext{});
    ASSERT_NE(alone->HelpItem(), nullptr) << row.name;
    EXPECT_FALSE(alone->HelpItem()->isEnabled()) << row.name;
  }
}

TEST_F(WindowHelp, F1InTheCalculatorTheMiniWindowAndTheListsOpensTheCalculatorsPart) {
  OpenProgram();
  const struct {
    const char* window;
    QWidget* shown;
    const char* heading;
  } cases[] = {
      // The calculator's key is its help item's, which opens the list of what Korvalin does.
      {"calculator", window.get(), "The special"},
      {"mini", &program->Mini(), kCalculatorHelpHeading},
      {"functions", &program->Functions(), kListsHelpHeading},
      {"variables", &program->Variables(), kListsHelpHeading},
  };
  for (const auto& c : cases) {
    ShowActive(*c.shown);
    HideHelp();
    QWidget* focus = c.shown->focusWidget() != nullptr ? c.shown->focusWidget() : c.shown;
    QTest::keyClick(focus, Qt::Key_F1);
    EXPECT_TRUE(HelpShowsAt(QString::fromLatin1(c.heading))) << c.window;
    c.shown->hide();
  }
}

// The numbers each section's example prints are typed into and read from the window itself, so a
// formula changed without its help fails here.
TEST_F(WindowHelp, EveryWorkedExampleIsWhatItsWindowShows) {
  OpenProgram();
  for (const optics::OpticsWindowRow& row : optics::OpticsWindowRows()) {
    const fields::HelpSection& section = *row.help;
    fields::OpticsWindow& opened = ShowOptics(row.name);
    const std::string where = std::string(row.name) + " window, ";
    for (const ExampleInput& input : section.inputs) {
      const std::string what = where + "typing " + std::string(input.symbol) + " = " + std::string(input.typed);
      EXPECT_EQ(fields::TypeIntoField(opened, input.field, Latin1(input.typed), true), "") << what;
      if (const QComboBox* unit = opened.FieldUnitBox(input.field)) {
        EXPECT_EQ(unit->currentText(), Utf8(input.unit)) << what;
      } else {
        EXPECT_TRUE(input.unit.empty()) << what << ": the field has no unit";
      }
    }
    for (const ExampleResult& result : section.results) {
      const std::string what = where + std::string(result.symbol);
      EXPECT_EQ(opened.FieldEdit(result.field)->text(), Latin1(result.shown)) << what;
      if (const QComboBox* unit = opened.FieldUnitBox(result.field)) {
        EXPECT_EQ(unit->currentText(), Utf8(result.unit)) << what;
      } else {
        EXPECT_TRUE(result.unit.empty()) << what << ": the field has no unit";
      }
    }
    for (const ExampleText& text : section.texts) {
      const std::vector<fields::NamedText> outputs = opened.OutputTexts();
      const auto named = std::find_if(outputs.begin(), outputs.end(), [&](const fields::NamedText& output) {
        return output.name == Latin1(text.name);
      });
      ASSERT_NE(named, outputs.end()) << where << "no output " << text.name;
      EXPECT_EQ(named->text, Latin1(text.text)) << where << text.name;
    }
    opened.close();
  }
}

}  // namespace
}  // namespace korvalin::calculator::testing
