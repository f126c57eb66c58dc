// The About and help window: its sections, scrolling, the copy key, the address links and menu.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <array>
#include <optional>

#include "calculator/help_key.hpp"
#include "calculator/maker_info.hpp"
#include "calculator/rechner_info.hpp"
#include "calculator_fixture.hpp"
#include "engine/scanner.hpp"
#include "engine/service.hpp"
#include "optics/optics_windows.hpp"
#include "physics/laser_names.hpp"

namespace korvalin::calculator::testing {
namespace {

const QStringList kSearched = {"GENERAL", "The special", "HOW TO USE THE CALCULATOR",
                               "HOW TO USE THE OPTICS CALCULATIONS", "About Zentrik"};

class HelpWindow : public CalculatorTest {
 protected:
  // The help window alone, shown, with the desktop replaced by a recorder.
  TForm2& CreateHelp() {
    help = std::make_unique<TForm2>(optics::OpticsWindowHelp(),
                                    HelpDesktop{[this](const QUrl& address) { opened << address.toString(); },
                                                [this](QMenu& menu, const QPoint&) { popped << menu.objectName(); }});
    return *help;
  }
  TForm2& ShowHelp() {
    CreateHelp().show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(help.get()));
    return *help;
  }
  void TearDown() override {
    help.reset();
    CalculatorTest::TearDown();
  }

  [[nodiscard]] QTextBrowser& Browser() const { return *help->findChild<QTextBrowser*>(QStringLiteral("RichEdit1")); }
  [[nodiscard]] QTextCursor Find(const QString& text) const {
    return Browser().document()->find(text, 0, QTextDocument::FindCaseSensitively);
  }
  // The first occurrence of text stands at the top of the view, or as high as the end of the
  // text lets it come.
  [[nodiscard]] ::testing::AssertionResult AtTop(const QString& text) const {
    const QTextCursor found = Find(text);
    if (found.isNull()) return ::testing::AssertionFailure() << "not in the help text";
    const int top = Browser().cursorRect(found).top();
    const int line = Browser().fontMetrics().lineSpacing();
    const QScrollBar& bar = *Browser().verticalScrollBar();
    const bool atEnd = bar.value() == bar.maximum() && top >= 0 && top < Browser().viewport()->height();
    if ((top >= 0 && top <= 2 * line) || atEnd) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "stands " << top << " pixels below the top; scroll " << bar.value()
                                         << " of " << bar.maximum() << ", view " << Browser().viewport()->height();
  }

  std::unique_ptr<TForm2> help;
  QStringList opened;
  QStringList popped;
};

TEST_F(HelpWindow, TheTextFitsTheViewWithoutAHorizontalScrollBarAtTheDefaultAndTheSmallestSize) {
  ShowHelp();
  const QSize sizes[] = {help->size(), help->minimumSize()};
  for (const QSize& size : sizes) {
    help->resize(size);
    QApplication::processEvents();
    // The text is laid out as far as it is seen: at its end, all of it is.
    Browser().moveCursor(QTextCursor::End);
    QApplication::processEvents();
    const QTextBrowser& browser = Browser();
    // Nothing is wider than the view (no long unbroken line, no table too wide), so nothing scrolls sideways.
    EXPECT_LE(browser.document()->size().width(), browser.viewport()->width())
        << "at " << size.width() << "×" << size.height() << " the text is " << browser.document()->size().width()
        << " pixels wide in a view of " << browser.viewport()->width();
    EXPECT_FALSE(browser.horizontalScrollBar()->isVisible()) << size.width() << "×" << size.height();
  }
}

TEST_F(HelpWindow, SectionsComeInOrderEachFirstFoundWhereItHeadsItsPart) {
  CreateHelp();
  int previous = -1;
  for (const QString& text : kSearched) {
    const QTextCursor found = Find(text);
    ASSERT_FALSE(found.isNull()) << text.toStdString();
    EXPECT_GT(found.selectionStart(), previous) << text.toStdString();
    EXPECT_TRUE(found.block().text().startsWith(text))
        << text.toStdString() << " is found inside the line " << found.block().text().toStdString();
    previous = found.selectionStart();
  }
  EXPECT_EQ(Find("GENERAL").block().blockNumber(), 0) << "the help begins with its first section";
}

TEST_F(HelpWindow, EveryWindowsSectionIsFoundWhereItHeadsItsPartAndTheOpticsOnesInTheOpticsPart) {
  CreateHelp();
  for (const char* heading : {kCalculatorHelpHeading, kListsHelpHeading}) {
    const QTextCursor found = Find(heading);
    ASSERT_FALSE(found.isNull()) << heading;
    EXPECT_TRUE(found.block().text().startsWith(heading))
        << heading << " is found inside the line " << found.block().text().toStdString();
  }
  int previous = Find("HOW TO USE THE OPTICS CALCULATIONS").selectionStart();
  for (const fields::WindowHelp& window : optics::OpticsWindowHelp()) {
    const std::string_view heading = window.section->heading;
    const QString text = QString::fromLatin1(heading.data(), static_cast<qsizetype>(heading.size()));
    const QTextCursor found = Find(text);
    ASSERT_FALSE(found.isNull()) << heading;
    EXPECT_TRUE(found.block().text() == text)
        << heading << " is found inside the line " << found.block().text().toStdString();
    EXPECT_GT(found.selectionStart(), previous) << heading << " stands out of order";
    previous = found.selectionStart();
  }
  EXPECT_LT(previous, Find("About Zentrik").selectionStart()) << "the last window's section is not in the optics part";
}

// Two made-up windows, so the help's count, list, table and sections are seen to follow the
// windows it is given and not a text of its own.
TEST_F(HelpWindow, TheOpticsPartCountsListsTablesAndExplainsTheWindowsItIsGiven) {
  constexpr std::array inputs = {fields::ExampleInput{0, "x", "2", "mm"}};
  constexpr std::array results = {fields::ExampleResult{1, "y", "4", ""}};
  const fields::HelpSection first{.heading = "Doubling zone",
                                  .topic = "doubling lengths",
                                  .summary = "x and 2x",
                                  .body = "<p>First body.</p>",
                                  .inputs = inputs,
                                  .results = results};
  const fields::HelpSection second{.heading = "Halving zone",
                                   .topic = "halving them",
                                   .summary = "x and x/2",
                                   .body = "<p>Second body.</p>",
                                   .inputs = inputs,
                                   .results = results};
  const std::array windows = {fields::WindowHelp{"doubling", "doubling lengths window", &first},
                              fields::WindowHelp{"halving", "halving window", &second}};
  help = std::make_unique<TForm2>(windows);
  help->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help.get()));
  const QString text = Browser().toPlainText();
  for (const char* expected :
       {"come two small windows for the calculations an optics lab does every day: doubling "
        "lengths and halving them.",
        "two windows of linked quantities", "doubling lengths window\\s+x and 2x", "halving window\\s+x and x/2",
        "First body.", "type x = 2 mm; the window shows y = 4."}) {
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromLatin1(expected)))) << expected;
  }
  EXPECT_FALSE(text.contains(QStringLiteral("ten small windows")));
  // Each section is reached by its window's name, wherever its heading's words stand first.
  for (const fields::WindowHelp& window : windows) {
    help->ScrollTo(QString::fromLatin1(window.name.data(), static_cast<qsizetype>(window.name.size())));
    EXPECT_EQ(Browser().textCursor().block().text().toStdString(), window.section->heading) << window.name;
    EXPECT_TRUE(Browser().textCursor().atBlockStart()) << window.name;
    EXPECT_TRUE(AtTop(QString::fromLatin1(window.section->heading.data()))) << window.name;
  }
}

TEST_F(HelpWindow, ScrollToBringsTheTextToTheTopAndFocusesIt) {
  ShowHelp();
  // From the end to the start and back, so that every move has to scroll.
  for (const char* text : {"About Zentrik", "The special", "HOW TO USE THE OPTICS CALCULATIONS", "GENERAL",
                           "HOW TO USE THE CALCULATOR", "Korvalin on the command line"}) {
    help->ScrollTo(text);
    EXPECT_TRUE(AtTop(text)) << text;
    EXPECT_TRUE(Browser().hasFocus()) << text;
  }
  help->ScrollTo("GENERAL");
  EXPECT_EQ(Browser().verticalScrollBar()->value(), 0);
}

TEST_F(HelpWindow, TheKeyCCopiesTheWholeHelpText) {
  ShowHelp();
  help->ScrollTo("HOW TO USE THE CALCULATOR");
  QGuiApplication::clipboard()->setText("before");
  QTest::keyClick(&Browser(), Qt::Key_C);
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_EQ(copied, Browser().toPlainText());
  for (const QString& text : kSearched) EXPECT_TRUE(copied.contains(text)) << text.toStdString();
}

TEST_F(HelpWindow, EveryAddressInTheTextOpensTheMenuOfSevenAddresses) {
  ShowHelp();
  for (const MakerAddress& address : kMakerAddresses) {
    const QString shown = QString::fromLatin1(address.shown.data(), static_cast<qsizetype>(address.shown.size()));
    help->ScrollTo(shown);
    QTextCursor inside = Find(shown);
    inside.setPosition(inside.selectionStart() + 2);
    popped.clear();
    QTest::mouseClick(Browser().viewport(), Qt::LeftButton, {}, Browser().cursorRect(inside).center());
    EXPECT_EQ(popped, QStringList{"PopupMenu2"}) << shown.toStdString();
  }

  const auto* menu = help->findChild<QMenu*>(QStringLiteral("PopupMenu2"));
  QList<QAction*> items;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) items << action;
  }
  ASSERT_EQ(items.size(), 7);
  const QStringList mails = {"eMail to Zentrik worldwide", "eMail to Zentrik USA", "eMail to Zentrik Japan",
                             "eMail concerning Korvalin"};
  for (qsizetype i = 0; i < items.size(); ++i) {
    const MakerAddress& address = kMakerAddresses[static_cast<std::size_t>(i)];
    const QString shown = QString::fromLatin1(address.shown.data(), static_cast<qsizetype>(address.shown.size()));
    if (i < 3) {
      EXPECT_EQ(items[i]->text(), "visit " + shown);
    } else {
      EXPECT_EQ(items[i]->text(), mails[i - 3]);
    }
    opened.clear();
    items[i]->trigger();
    ASSERT_EQ(opened.size(), 1) << items[i]->text().toStdString();
    EXPECT_EQ(opened[0], (i < 3 ? "https://" + shown + "/" : "mailto:" + shown)) << items[i]->text().toStdString();
  }
}

TEST_F(HelpWindow, EveryWebAndMailAddressUsesAReservedExampleDomain) {
  CreateHelp();
  const QString text = Browser().toPlainText();
  const QRegularExpression address(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+|(https?://)?www\.[A-Za-z0-9.-]+)");
  int count = 0;
  for (const QRegularExpressionMatch& match : address.globalMatch(text)) {
    QString found = match.captured();
    while (found.endsWith('.')) found.chop(1);  // the full stop of a sentence
    EXPECT_TRUE(found.endsWith(".example")) << found.toStdString();
    ++count;
  }
  EXPECT_GE(count, 7);
  for (const MakerAddress& address : kMakerAddresses) {
    const QUrl url(QString::fromLatin1(address.url.data(), static_cast<qsizetype>(address.url.size())));
    EXPECT_TRUE((url.scheme() == "mailto" ? url.path() : url.host()).endsWith(".example")) << address.url;
  }
}

TEST_F(HelpWindow, MakerLabelsLeadToTheMakerAndTitleLabelsToTheStart) {
  ShowHelp();
  struct Case {
    const char* name;
    const char* scrollsTo;
    bool clickPopsUp;
    bool rightClickPopsUp;
  };
  const Case cases[] = {
      {"Image1", "About Zentrik", true, true},  {"Label5", "About Zentrik", true, true},
      {"Label6", "About Zentrik", true, false}, {"Label7", "About Zentrik", true, false},
      {"Label8", "About Zentrik", true, false}, {"Label4", "GENERAL", false, false},
      {"Label1", "GENERAL", false, false},      {"Label3", "GENERAL", false, true},
      {"label2", "GENERAL", false, true},
  };
  for (const Case& c : cases) {
    auto* widget = help->findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr) << c.name;
    help->ScrollTo("HOW TO USE THE OPTICS CALCULATIONS");
    popped.clear();
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(AtTop(c.scrollsTo)) << c.name;
    EXPECT_EQ(popped.size(), c.clickPopsUp ? 1 : 0) << c.name;

    popped.clear();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(3, 3), widget->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(widget, &rightClick);
    EXPECT_EQ(popped.size(), c.rightClickPopsUp ? 1 : 0) << c.name;
  }
}

TEST_F(HelpWindow, EveryWordOfTheLanguageIsExplained) {
  CreateHelp();
  const QString text = Browser().toPlainText();
  for (const TokenRow& row : TokenTable) {
    // Keyword rows list their spellings in quotes: ["sin""Sin""SIN"].
    if (!row.pattern.starts_with("[\"")) continue;
    const std::string_view rest = row.pattern.substr(2);
    const QString word = QString::fromLatin1(rest.substr(0, rest.find('"')));
    EXPECT_TRUE(text.contains(QRegularExpression("\\b" + word + "\\b"))) << word.toStdString();
  }
}

// What the calculator's history shows for a line, in a format and an angle mode.
std::string Outcome(const std::string& line, NumberFormat format, AngleMode angles) {
  SetAngleMode(angles);
  const TextOutcome outcome = EvaluateToText(line, format);
  SetAngleMode(AngleMode::Radian);
  return OutcomeLine(outcome);
}

TEST_F(HelpWindow, EveryExampleOfTheHelpGivesWhatTheHelpSays) {
  CreateHelp();
  const QString text = Browser().toPlainText();
  struct Case {
    const char* line;  // as it stands in the help text
    const char* outcome;
    NumberFormat format = NumberFormat::Standard;
    AngleMode angles = AngleMode::Radian;
  };
  // In order: later lines use the definitions of earlier ones.
  const Case cases[] = {
      {"2/sqrt(4+3.6^2)", "0.48564293117863"},
      {"4.7k", "4700"},
      {"2.2u", "2.2e-6"},
      {"0x1F.8", "31.5"},
      {"0o0.4", "0.5"},
      {"0b101.1", "5.5"},
      {"1E3", "1000"},
      {"5m", "0.005"},
      {"2pi", "error: end of expression expected."},
      {"2^60", "1.1529215046068e18"},
      {"1234.5", "1.2345k", NumberFormat::Engineering},
      {"1e21", "1e21", NumberFormat::Engineering},
      {"255.5", "0xFF.8", NumberFormat::Hexadecimal},
      {"0.1", "100.00000000000001m", NumberFormat::Engineering},
      {"-255", "-0xFF", NumberFormat::Hexadecimal},
      {"10", "0o12", NumberFormat::Octal},
      {"0.1", "0b0.00011001100110011001", NumberFormat::Binary},
      {"hex 255", "0xFF"},
      {"std 0xFF", "255", NumberFormat::Hexadecimal},
      {"hex(255+1)", "0x100"},
      {"hex 255 + 1", "256"},
      {"2^3^2", "64"},
      {"2^(3^2)", "512"},
      {"-2^2", "4"},
      {"2^-1", "0.5"},
      {"2 sin 1", "error: end of expression expected."},
      {"(-2)^3", "-8"},
      {"(-8)^(1/3)", "error: invalid power."},
      {"0^0.5", "error: invalid power."},
      {"tan 90", "1.6331239353195e16", NumberFormat::Standard, AngleMode::Degree},
      {"sin 30", "0.5", NumberFormat::Standard, AngleMode::Degree},
      {"sin2", "error: undefined variable."},
      {"Arcsin", "error: undefined variable."},
      {"PI", "error: undefined variable."},
      {"set lambda := 1064n", "1.064e-6"},
      {"2*pi*299792458/lambda", "1.7703492173955e15"},
      {"function gauss(x;w):=exp(-2*x^2/w^2)", "definition ok."},
      {"gauss(1m;2m)", "0.60653065971263"},
      {"laser_F/1e4", "0.0098175"},
      {"laser_E/1n", "25"},
  };
  // The laser's values as the laser window provides them for the examples of the laser's names.
  ASSERT_TRUE(DefaultEngine().Provide("laser_F", 98.175, "laser peak fluence at the focus", "J/m^2"));
  ASSERT_TRUE(DefaultEngine().Provide("laser_E", 25e-9, "laser pulse energy", "J"));
  for (const physics::LaserName& row : physics::kLaserNames) {
    EXPECT_TRUE(text.contains(QString::fromLatin1(row.name))) << row.name << " is not in the help text";
  }
  for (const Case& c : cases) {
    EXPECT_TRUE(text.contains(QString::fromLatin1(c.line))) << c.line << " is not in the help text";
    EXPECT_EQ(Outcome(c.line, c.format, c.angles), c.outcome) << c.line;
  }
}

TEST_F(HelpWindow, EveryErrorMessageTheCalculatorShowsIsInTheHelpsTable) {
  CreateHelp();
  const QString text = Browser().toPlainText();
  ASSERT_EQ(Outcome("function f(x;y):=x*y", NumberFormat::Standard, AngleMode::Radian), "definition ok.");
  ASSERT_TRUE(DefaultEngine().Provide("laser_marg", std::nullopt, "damage margin"));
  const std::string nested = std::string(256, '(') + "1" + std::string(256, ')');
  std::string chain = "1";
  for (int i = 0; i < 2000; ++i) chain += "+1";
  const std::string lines[] = {"f(1)", "1/0",       "ln 0", "sqrt(-1)", "0^0", "arcsin 2",           "((1",
                               "",     "1 2",       "set",  "set x 1",  "abc", "function g(x;x):=x", nested,
                               chain,  "laser_marg"};
  for (const std::string& line : lines) {
    const std::string outcome = Outcome(line, NumberFormat::Standard, AngleMode::Radian);
    const std::string shown = line.size() > 20 ? line.substr(0, 20) + "..." : line;
    ASSERT_TRUE(outcome.starts_with("error: ")) << shown << " gave " << outcome;
    EXPECT_TRUE(text.contains(QString::fromStdString(outcome.substr(7))))
        << shown << " gave " << outcome << ", which the help does not explain";
  }
}

TEST_F(HelpWindow, FirstStartShowsTheBeginningAndTheHelpButtonTheFeatureList) {
  CreateHelp();
  Create();
  workspace->AttachHelp(
      help.get(), [this](const QString& heading) { help->ScrollTo(heading); },
      [this](const QString& version) { help->SetVersion(version); });
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([this] { return help->isVisible(); }));
  EXPECT_EQ(Browser().verticalScrollBar()->value(), 0);
  EXPECT_TRUE(AtTop("GENERAL"));
  EXPECT_EQ(help->findChild<QLabel*>(QStringLiteral("Label3"))->text(), "Version 1v4, January 2018");

  help->hide();
  Button("SpeedButton13").click();
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(AtTop("The special"));
}

}  // namespace
}  // namespace korvalin::calculator::testing
