// Completion while typing into a line edit: key sequences in, the line's text and the list out.
#include "fields/name_completer.hpp"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "engine/named_functions.hpp"
#include "engine/physical_constants.hpp"
#include "engine/service.hpp"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{' << texts.join(" | ").toStdString() << '}';
}

namespace korvalin::fields {
namespace {

// Stands for the window's own key handling: records the keys that reach it.
class KeyRecorder final : public QObject {
 public:
  QList<int> keys;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) keys << static_cast<QKeyEvent*>(event)->key();
    return QObject::eventFilter(watched, event);
  }
};

class Completing : public ::testing::Test {
 protected:
  void SetUp() override {
    StartEngine();
    for (const char* line : {"set w0:=0.5m", "set waist:=2", "set Wide:=3", "function gauss(x;w):=x*w"}) {
      static_cast<void>(EvaluateToValue(line));
    }
    window = std::make_unique<QWidget>();
    line = new QLineEdit(window.get());
    new QVBoxLayout(window.get());
    window->layout()->addWidget(line);
    line->installEventFilter(&recorder);
    completer = new NameCompleter(*line);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    line->setFocus();
  }
  void TearDown() override {
    window.reset();
    ShutdownEngine();
  }
  void Type(const QString& text) {
    line->clear();
    QTest::keyClicks(line, text);
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(line, key, modifiers); }
  [[nodiscard]] QStringList Listed() const { return completer->ListShown() ? completer->Entries() : QStringList(); }

  KeyRecorder recorder;
  std::unique_ptr<QWidget> window;
  QLineEdit* line = nullptr;
  NameCompleter* completer = nullptr;
};

TEST_F(Completing, TwoLettersOfANameListWhatStartsWithThemTheUsersNamesFirst) {
  const struct {
    const char* typed;
    QStringList listed;
  } cases[] = {
      {"w0*sq", {"sqrt \u2014 square root"}},
      {"2*wa", {"waist = 2"}},
      {"1+w", {}},  // one letter is not yet a name to complete
      {"W", {}},
      {"wi", {"Wide = 3"}},
      {"ga", {"gauss(x;w)"}},
      {"lo", {"log \u2014 decimal logarithm (base 10)", "log2 \u2014 binary logarithm (base 2)"}},
      {"zz", {}},    // nothing matches
      {"2e5", {}},   // a number's exponent
      {"0x1F", {}},  // a hexadecimal number
      {"0xab", {}},
      {"532n", {}},   // an engineering number
      {"sqrt", {}},   // only the name already written
      {"sqrt(", {}},  // the name is finished
  };
  for (const auto& c : cases) {
    Type(QString::fromUtf8(c.typed));
    EXPECT_EQ(Listed(), c.listed) << c.typed;
  }
  Type("W");
  Press(Qt::Key_I);
  EXPECT_EQ(Listed(), QStringList({"Wide = 3"})) << "typing on narrows the list";
  Type("wa");
  EXPECT_EQ(Listed(), QStringList({"waist = 2"}));
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Listed(), QStringList({"w0 = 0.0005", "waist = 2", "Wide = 3"})) << "erasing widens an open list";
}

TEST_F(Completing, TheOpenListTakesUpDownTabEnterAndEscapeAndNothingElseSeesThem) {
  const struct {
    const char* typed;
    QList<Qt::Key> keys;
    const char* line;
  } cases[] = {
      {"2*w", {Qt::Key_A, Qt::Key_Tab}, "2*waist"},
      {"2*w", {Qt::Key_A, Qt::Key_Return}, "2*waist"},
      {"1+g", {Qt::Key_A, Qt::Key_Enter}, "1+gauss("},                         // a function gets its bracket
      {"w", {Qt::Key_I, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "Wide"},  // Down stops at the end
      {"w", {Qt::Key_A, Qt::Key_Escape}, "wa"},                                // the line as it was
      {"wa", {Qt::Key_Home, Qt::Key_A, Qt::Key_Backspace}, "wa"},
  };
  for (const auto& c : cases) {
    Type(QString::fromUtf8(c.typed));
    recorder.keys.clear();
    for (const Qt::Key key : c.keys) Press(key);
    EXPECT_EQ(line->text(), c.line) << c.typed;
    EXPECT_FALSE(completer->ListShown()) << c.typed;
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Down}) {
      EXPECT_FALSE(recorder.keys.contains(key)) << c.typed << ": key " << key << " reached the window";
    }
  }
  Type("sq(2)");
  line->setCursorPosition(2);
  Press(Qt::Key_Space, Qt::ControlModifier);
  Press(Qt::Key_Return);
  EXPECT_EQ(line->text(), "sqrt(2)") << "the whole name is replaced, the bracket there is used";
  EXPECT_EQ(line->cursorPosition(), 5);
}

TEST_F(Completing, WithTheListClosedEveryKeyReachesTheWindow) {
  Type("2*waist");
  recorder.keys.clear();
  const QList<Qt::Key> keys = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Return};
  for (const Qt::Key key : keys) {
    line->setFocus();
    Press(key);
  }
  EXPECT_EQ(recorder.keys, QList<int>(keys.begin(), keys.end()));
}

TEST_F(Completing, OnlyTypingOpensTheListATextSetOrInsertedByACommandDoesNot) {
  line->setText("2*wa");
  EXPECT_FALSE(completer->ListShown());
  line->clear();
  line->insert("2*wa");
  EXPECT_FALSE(completer->ListShown());
}

TEST_F(Completing, CtrlSpaceListsAtOnceButNeverInANumber) {
  // The user's four names, the keyword functions with pi, the named functions and the constants.
  constexpr int kEveryName = 4 + 16 + static_cast<int>(kNamedFunctions.size() + kPhysicalConstants.size());
  const struct {
    const char* typed;
    int entries;
  } cases[] = {
      {"w", 3},            // one letter
      {"2*", kEveryName},  // between names: every name
      {"", kEveryName},   {"2e5", 0}, {"0x1", 0},
  };
  for (const auto& c : cases) {
    Type(QString::fromUtf8(c.typed));
    Press(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Listed().size(), c.entries) << c.typed;
    EXPECT_EQ(line->text(), c.typed) << "Ctrl+Space types nothing";
  }
  Type("pi");
  Press(Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(Listed().size(), 1) << "asked for, even the name already written is offered";
}

TEST_F(Completing, TheTipShowsTheParameterUnderTheCaretInBold) {
  const struct {
    const char* typed;
    const char* tip;  // empty: no tip
  } cases[] = {
      {"2*gauss(", "gauss(<b>x</b>;w):=x*w"},
      {"2*gauss(1;", "gauss(x;<b>w</b>):=x*w"},
      {"2*gauss(sqrt(4);", "gauss(x;<b>w</b>):=x*w"},
      {"2*gauss(1;2)", ""},
      {"sqrt(", "<b>sqrt</b> \u2014 square root"},
      {"(1+", ""},
      {"atan2(1;", "atan2(y;<b>x</b>) \u2014 angle of the point (x;y), full circle, in the chosen unit"},
  };
  for (const auto& c : cases) {
    Type(QString::fromUtf8(c.typed));
    EXPECT_EQ(completer->TipShown(), c.tip[0] != '\0') << c.typed;
    if (completer->TipShown()) {
      EXPECT_EQ(completer->TipText(), QString::fromUtf8(c.tip)) << c.typed;
    }
  }
  Type("gauss(1;2");
  Press(Qt::Key_Left);
  Press(Qt::Key_Left);
  EXPECT_EQ(completer->TipText(), "gauss(<b>x</b>;w):=x*w") << "the tip follows the caret back";
  line->clearFocus();
  EXPECT_FALSE(completer->TipShown()) << "the tip goes with the focus";
}

TEST_F(Completing, TheListNeverTakesTheFocusAndIsNamedForScreenReaders) {
  Type("wa");
  ASSERT_TRUE(completer->ListShown());
  EXPECT_TRUE(line->hasFocus());
  EXPECT_TRUE(window->isActiveWindow());
  const auto* list = line->findChild<QListWidget*>(QStringLiteral("completions"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->accessibleName(), "completions");
  EXPECT_EQ(list->currentRow(), 0) << "the first entry is chosen when the list opens";
}

}  // namespace
}  // namespace korvalin::fields
