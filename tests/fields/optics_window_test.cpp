// The shared handlers on a small window of three fields: committing, Enter and Escape, the
// fallback of a failed evaluation, units, the pop-up menus and the calculator link.
#include "fields/optics_window.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <array>
#include <memory>

#include "engine/service.hpp"
#include "fields/calculator_link.hpp"
#include "fields/linked_field.hpp"

namespace korvalin::fields {
namespace {

class RodWindow;

class RodField final : public TLinkedField {
 public:
  RodWindow* window = nullptr;
  void Changed() override;
  void Recompute() override;
};

// A rod: its length (mm, positive), its doubled length (mm), and an absorbed fraction that admits
// 0 and has no dependents. The fraction is a result field with the copy-only menu.
class RodWindow final : public OpticsWindow {
 public:
  RodWindow(EvaluationFallback fallback, CalculatorLink* link) : OpticsWindow(fallback, link, nullptr) {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* grid = new QGridLayout(central);
    const char* names[] = {"Edit1", "Edit2", "Edit3"};
    for (int i = 0; i < 3; ++i) {
      const FieldEditStyle style{.popup = i == 2 ? FieldPopup::CopyOnly : FieldPopup::Edit};
      QLineEdit* edit = CreateFieldEdit(names[i], QStringLiteral("quantity"), style);
      QComboBox* units = i < 2 ? CreateUnitBox("units", QStringLiteral("quantity")) : nullptr;
      grid->addWidget(edit, i, 0);
      if (units != nullptr) grid->addWidget(units, i, 1);
      fields[static_cast<std::size_t>(i)].window = this;
      const char* dependents[] = {"1", "0", ""};
      InitField(fields[static_cast<std::size_t>(i)], i, edit, units, i < 2 ? "]0,+inf[" : "[0,1]", 8, 1,
                "m=1,mm=1e-3,um=1e-6", dependents[i]);
    }
    static_cast<void>(fields[0].SetValue(5));
    fields[0].Changed();
  }

  [[nodiscard]] int FieldCount() const override { return 3; }
  [[nodiscard]] TLinkedField& FieldAt(int index) override { return fields.at(static_cast<std::size_t>(index)); }

  double length = 0;
  double fraction = 0;
  int changedCalls = 0;
  int recomputeCalls = 0;
  std::array<RodField, 3> fields;
};

void RodField::Changed() {
  ++window->changedCalls;
  if (FieldIndex() == 2) {
    window->fraction = Value();
  } else {
    window->length = FieldIndex() == 0 ? Value() : Value() / 2;
  }
  RecomputeDependents(window->fields);
}

void RodField::Recompute() {
  ++window->recomputeCalls;
  const double x = FieldIndex() == 0 ? window->length : FieldIndex() == 1 ? 2 * window->length : window->fraction;
  static_cast<void>(SetValue(x / UnitFactor()));
}

// Stands in for the calculator window, which the windows reach through CalculatorLinkTo.
struct InputLine {
  void InsertIntoInputLine(const QString& text) { inserted << text; }
  QStringList inserted;
};

class SharedHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    StartEngine();
    QGuiApplication::clipboard()->clear();
  }
  void TearDown() override {
    window.reset();
    ShutdownEngine();
  }

  RodWindow& Open(EvaluationFallback fallback = EvaluationFallback::Zero) {
    window = std::make_unique<RodWindow>(fallback, &link);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return *window;
  }
  [[nodiscard]] QLineEdit* Edit(int index) const { return window->FieldEdit(index); }
  [[nodiscard]] QString Text(int index) const { return Edit(index)->text(); }
  void Type(int index, const QString& text) {
    Edit(index)->selectAll();
    QTest::keyClicks(Edit(index), text);
  }
  void Commit(int index, const QString& text) {
    Type(index, text);
    QTest::keyClick(Edit(index), Qt::Key_Return);
  }
  // Opens the field's pop-up menu as a right click does and picks the item.
  void Pick(int index, const QString& caption) {
    QMenu* menu = window->PopupFieldMenu(Edit(index), Edit(index)->mapToGlobal(QPoint(2, 2)));
    QAction* item = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == caption) item = action;
    }
    menu->hide();
    ASSERT_NE(item, nullptr) << caption.toStdString();
    ASSERT_TRUE(item->isEnabled()) << caption.toStdString();
    item->trigger();
  }
  [[nodiscard]] bool PasteEnabled(int index) {
    QMenu* menu = window->PopupFieldMenu(Edit(index), Edit(index)->mapToGlobal(QPoint(2, 2)));
    const bool enabled = menu->findChild<QAction*>(QStringLiteral("paste1"))->isEnabled();
    menu->hide();
    return enabled;
  }

  InputLine calculator;
  CalculatorLinkTo<InputLine> link{calculator};
  std::unique_ptr<RodWindow> window;
};

TEST_F(SharedHandlers, EnterEvaluatesTheTextCommitsAndKeepsTheFocus) {
  Open();
  Edit(0)->setFocus();
  Commit(0, QStringLiteral("2*3,5"));
  EXPECT_EQ(Text(0), "7");
  EXPECT_EQ(Text(1), "14");
  EXPECT_EQ(QApplication::focusWidget(), Edit(0));
}

TEST_F(SharedHandlers, LeavingTheEditCommitsButAPopupTakingTheFocusDoesNot) {
  Open();
  Edit(0)->setFocus();
  Type(0, QStringLiteral("4"));
  QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(Edit(0), &popup);
  EXPECT_EQ(Text(1), "10");
  Edit(1)->setFocus();
  EXPECT_EQ(Text(1), "8");
}

TEST_F(SharedHandlers, AFailedEvaluationFallsBackToTheKeptValueOrToZero) {
  const struct {
    EvaluationFallback fallback;
    int field;
    const char* expected;
  } cases[] = {
      {EvaluationFallback::KeepValue, 0, "5"},
      {EvaluationFallback::KeepValue, 2, "0.25"},
      {EvaluationFallback::Zero, 0, "5"},  // the range excludes 0: the value is kept
      {EvaluationFallback::Zero, 2, "0"},
  };
  for (const auto& c : cases) {
    Open(c.fallback);
    Commit(2, QStringLiteral("0.25"));
    for (const char* text : {"1+", "function f(x):=x"}) {
      const int changedBefore = window->changedCalls;
      Commit(c.field, QString::fromLatin1(text));
      EXPECT_EQ(Text(c.field), c.expected) << text << " in field " << c.field;
      EXPECT_EQ(window->changedCalls, changedBefore + 1) << "Changed runs after every commit";
    }
  }
}

TEST_F(SharedHandlers, AStatementInAFieldAlsoSetsTheCalculatorVariable) {
  Open();
  Commit(0, QStringLiteral("set rod:=12"));
  EXPECT_EQ(Text(0), "12");
  const ValueOutcome later = EvaluateToValue("rod/4");
  EXPECT_EQ(later.code, ErrorCode::Ok);
  EXPECT_EQ(later.value, 3);
}

TEST_F(SharedHandlers, EscapeDiscardsTheTypedTextOrSetsZeroWithoutPropagating) {
  Open();
  Commit(2, QStringLiteral("0.5"));
  const int changedBefore = window->changedCalls;
  Type(0, QStringLiteral("99"));
  QTest::keyClick(Edit(0), Qt::Key_Escape);
  EXPECT_EQ(Text(0), "5");
  QTest::keyClick(Edit(2), Qt::Key_Escape);
  EXPECT_EQ(Text(2), "0");
  EXPECT_EQ(window->fraction, 0.5) << "the model keeps its value until the next commit";
  EXPECT_EQ(window->changedCalls, changedBefore);
}

TEST_F(SharedHandlers, ChoosingAUnitReExpressesTheFieldAndRecomputesNothing) {
  Open();
  const int recomputeBefore = window->recomputeCalls;
  QComboBox* units = window->FieldUnitBox(0);
  units->setCurrentIndex(2);
  Q_EMIT units->activated(2);
  EXPECT_EQ(Text(0), "5000");
  EXPECT_EQ(Text(1), "10");
  EXPECT_EQ(window->recomputeCalls, recomputeBefore);
}

TEST_F(SharedHandlers, PasteIsOfferedOnlyWithTextOnTheClipboardAndTakesTheSelectedUnit) {
  Open();
  EXPECT_FALSE(PasteEnabled(0));
  QGuiApplication::clipboard()->setText(QStringLiteral("3e-6"));
  EXPECT_TRUE(PasteEnabled(0));
  QComboBox* units = window->FieldUnitBox(0);
  units->setCurrentIndex(2);
  Q_EMIT units->activated(2);
  Pick(0, QStringLiteral("paste"));
  EXPECT_DOUBLE_EQ(window->fields[0].Value(), 3e-12);
  EXPECT_EQ(Text(0), "3e-6");
  EXPECT_EQ(Text(1), "6e-9") << "the paste commits and propagates";
}

TEST_F(SharedHandlers, CopyAndCopyToCalculatorSendTheTextAsShown) {
  Open();
  Pick(1, QStringLiteral("copy"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "10");
  Pick(1, QStringLiteral("copy to calculator"));
  Commit(2, QStringLiteral("0.125"));
  Pick(2, QStringLiteral("copy to calculator"));
  EXPECT_EQ(calculator.inserted, (QStringList{"10", "0.125"}));
}

TEST_F(SharedHandlers, AResultFieldOffersOnlyCopyAndCopyToCalculator) {
  Open();
  QMenu* menu = window->PopupFieldMenu(Edit(2), Edit(2)->mapToGlobal(QPoint(2, 2)));
  QStringList captions;
  for (const QAction* action : menu->actions()) captions << action->text();
  menu->hide();
  EXPECT_EQ(captions, (QStringList{"copy", "copy to calculator"}));
}

TEST_F(SharedHandlers, WithoutACalculatorCopyToCalculatorDoesNothing) {
  window = std::make_unique<RodWindow>(EvaluationFallback::Zero, nullptr);
  Pick(0, QStringLiteral("copy to calculator"));
  EXPECT_EQ(Text(0), "5");
}

TEST_F(SharedHandlers, ClosingOnlyHidesAndTheValuesStayForTheNextOpening) {
  Open();
  Commit(0, QStringLiteral("42"));
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(window->isVisible());
  window->show();
  EXPECT_EQ(Text(0), "42");
  EXPECT_EQ(Text(1), "84");
}

}  // namespace
}  // namespace korvalin::fields
