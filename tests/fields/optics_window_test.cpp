// The shared handlers on a small window of three fields: committing, Enter and Escape, the
// fallback of a failed evaluation, units, the pop-up menus and the calculator link.
#include "fields/optics_window.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <array>
#include <memory>
#include <vector>

#include "engine/service.hpp"
#include "fields/calculator_link.hpp"
#include "fields/core/field_table.hpp"
#include "fields/core/linked_field.hpp"
#include "fields/medium_menu.hpp"
#include "fields/window_actions.hpp"
#include "optics_window_fixture.hpp"

namespace korvalin::fields {
namespace {

class RodWindow;

class RodField final : public TLinkedField {
 public:
  RodWindow* window = nullptr;
  void Changed() override;
  void Recompute() override;
};

// A rod: its length (mm, positive), its doubled length (mm), an absorbed fraction that admits 0
// and has no dependents (a result field with the copy-only menu), and a note that does not
// commit, is skipped by the tab key and has a pop-up menu of the window's own.
constexpr std::string_view kLengthUnits = "m=1,mm=1e-3,um=1e-6";
constexpr std::array<FieldRow, 4> kRodRows = {{
    {"Edit1", "ComboBox1", "length", "l", "rod", "]0,+inf[", 8, kLengthUnits, 1, "1"},
    {"Edit2", "ComboBox2", "doubled length", "2l", nullptr, "]0,+inf[", 8, kLengthUnits, 1, "0"},
    {"Edit3", nullptr, "absorbed fraction", nullptr, nullptr, "[0,1]", 8, "", 0, "",
     FieldEditStyle{.popup = FieldPopup::CopyOnly}},
    {"Edit4", nullptr, "note", nullptr, nullptr, "[0,1]", 4, "", 0, "",
     FieldEditStyle{.tabStop = false, .commits = false}},
}};

class RodWindow final : public OpticsWindow, private MediumClient {
 public:
  RodWindow(EvaluationFallback fallback, CalculatorLink* link, SharedIndexDialog& dialog)
      : OpticsWindow(fallback, link, nullptr) {
    for (RodField& field : fields) field.window = this;
    CreateFields("rod", kRodRows, fields);
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* grid = new QGridLayout(central);
    for (int i = 0; i < FieldCount(); ++i) {
      grid->addWidget(FieldEdit(i), i, 0);
      if (FieldUnitBox(i) != nullptr) grid->addWidget(FieldUnitBox(i), i, 1);
    }
    QMenu* own =
        CreateFieldPopup("PopupMenu3", 2, {{"mark1", QStringLiteral("mark"), [this] { marked = PopupComponent(); }}});
    SetFieldPopup(3, own);
    CreateMediumMenu(*this, &dialog, MediumMenuSetup{.fixedAirIndex = 1.000277});
    static_cast<void>(fields[0].SetValue(5));
    fields[0].Changed();
    FixSize();
  }

  using OpticsWindow::SetFieldEnabled;

  double length = 0;
  double fraction = 0;
  double index = 1;
  int changedCalls = 0;
  int recomputeCalls = 0;
  int mediumRecomputes = 0;
  QLineEdit* marked = nullptr;
  std::array<RodField, 4> fields;

 private:
  [[nodiscard]] double MediumIndex() const override { return index; }
  void SetMediumIndex(double n) override { index = n; }
  [[nodiscard]] double AirWavelength() const override { return length; }
  void RecomputeForMedium(fields::Medium) override { ++mediumRecomputes; }
};

void RodField::Changed() {
  ++window->changedCalls;
  if (FieldIndex() >= 2) {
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

class SharedHandlers : public test_support::OpticsWindowTest {
 protected:
  RodWindow& Open(EvaluationFallback fallback = EvaluationFallback::Zero, bool withLink = true) {
    auto created = std::make_unique<RodWindow>(fallback, withLink ? &link : nullptr, dialog);
    rod = created.get();
    Show(std::move(created));
    return *rod;
  }
  [[nodiscard]] QLineEdit* Edit(int index) const { return window->FieldEdit(index); }
  // Types as the keyboard does, key by key.
  void KeyIn(int index, const QString& text) {
    Edit(index)->selectAll();
    QTest::keyClicks(Edit(index), text);
  }
  [[nodiscard]] QStringList Captions(int index) const {
    QMenu* menu = window->PopupFieldMenu(Edit(index), Edit(index)->mapToGlobal(QPoint(2, 2)));
    QStringList captions;
    for (const QAction* action : menu->actions())
      captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    menu->hide();
    return captions;
  }
  [[nodiscard]] bool PasteEnabled(int index) {
    QMenu* menu = window->PopupFieldMenu(Edit(index), Edit(index)->mapToGlobal(QPoint(2, 2)));
    bool enabled = false;
    for (const QAction* action : menu->actions()) {
      if (action->text() == QLatin1String("paste")) enabled = action->isEnabled();
    }
    menu->hide();
    return enabled;
  }

  RodWindow* rod = nullptr;
};

TEST_F(SharedHandlers, EnterEvaluatesTheTextCommitsAndKeepsTheFocus) {
  Open();
  Edit(0)->setFocus();
  KeyIn(0, QStringLiteral("2*3,5"));
  QTest::keyClick(Edit(0), Qt::Key_Return);
  EXPECT_EQ(Text(0), "7");
  EXPECT_EQ(Text(1), "14");
  EXPECT_EQ(QApplication::focusWidget(), Edit(0));
}

TEST_F(SharedHandlers, NamesCompleteInAFieldAndEnterTakesTheNameBeforeItCommits) {
  ASSERT_EQ(EvaluateToValue("set rodlength:=3").code, ErrorCode::Ok);
  Open();
  Edit(0)->setFocus();
  KeyIn(0, QStringLiteral("2*rodl"));
  const auto* list = Edit(0)->findChild<QWidget*>(QStringLiteral("completions"));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  QTest::keyClick(Edit(0), Qt::Key_Return);
  EXPECT_EQ(Edit(0)->text(), "2*rodlength");
  EXPECT_EQ(Text(1), "10") << "taking a name commits nothing";
  QTest::keyClick(Edit(0), Qt::Key_Return);
  EXPECT_EQ(Text(1), "12");
}

TEST_F(SharedHandlers, LeavingTheEditCommitsButAPopupTakingTheFocusDoesNot) {
  Open();
  Edit(0)->setFocus();
  KeyIn(0, QStringLiteral("4"));
  for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
    QFocusEvent away(QEvent::FocusOut, reason);
    QApplication::sendEvent(Edit(0), &away);
    EXPECT_EQ(Text(1), "10") << "focus reason " << reason;
  }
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
      const int changedBefore = rod->changedCalls;
      Commit(c.field, QString::fromLatin1(text));
      EXPECT_EQ(Text(c.field), c.expected) << text << " in field " << c.field;
      EXPECT_EQ(rod->changedCalls, changedBefore + 1) << "Changed runs after every commit";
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
  const int changedBefore = rod->changedCalls;
  KeyIn(0, QStringLiteral("99"));
  QTest::keyClick(Edit(0), Qt::Key_Escape);
  EXPECT_EQ(Text(0), "5");
  QTest::keyClick(Edit(2), Qt::Key_Escape);
  EXPECT_EQ(Text(2), "0");
  EXPECT_EQ(rod->fraction, 0.5) << "the model keeps its value until the next commit";
  EXPECT_EQ(rod->changedCalls, changedBefore);
}

TEST_F(SharedHandlers, ChoosingAUnitReExpressesTheFieldAndRecomputesNothing) {
  Open();
  const int recomputeBefore = rod->recomputeCalls;
  PickUnit(0, QStringLiteral("um"));
  EXPECT_EQ(Text(0), "5000");
  EXPECT_EQ(Text(1), "10");
  EXPECT_EQ(rod->recomputeCalls, recomputeBefore);
}

TEST_F(SharedHandlers, AUnitListAndItsDropDownListGoByTheFieldsName) {
  Open();
  for (const int index : {0, 1}) {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(window->FieldUnitBox(index));
    ASSERT_NE(box, nullptr);
    const QString name = window->FieldUnitBox(index)->accessibleName();
    EXPECT_EQ(name, window->FieldEdit(index)->accessibleName() + QStringLiteral(" unit"));
    // The list a screen reader enters when the box drops down.
    QAccessibleInterface* list = box->childCount() > 0 ? box->child(0) : nullptr;
    ASSERT_NE(list, nullptr) << name.toStdString();
    EXPECT_EQ(list->role(), QAccessible::List) << name.toStdString();
    EXPECT_EQ(list->text(QAccessible::Name), name);
  }
}

TEST_F(SharedHandlers, PasteIsOfferedOnlyWithTextOnTheClipboardAndTakesTheSelectedUnit) {
  Open();
  EXPECT_FALSE(PasteEnabled(0));
  QGuiApplication::clipboard()->setText(QStringLiteral("3e-6"));
  EXPECT_TRUE(PasteEnabled(0));
  PickUnit(0, QStringLiteral("um"));
  PickPopup(0, QStringLiteral("paste"));
  EXPECT_DOUBLE_EQ(rod->fields[0].Value(), 3e-12);
  EXPECT_EQ(Text(0), "3e-6");
  EXPECT_EQ(Text(1), "6e-9") << "the paste commits and propagates";
}

TEST_F(SharedHandlers, CopyAndCopyToCalculatorSendTheTextAsShown) {
  Open();
  PickPopup(1, QStringLiteral("copy"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "10");
  PickPopup(1, QStringLiteral("copy to calculator"));
  Commit(2, QStringLiteral("0.125"));
  PickPopup(2, QStringLiteral("copy to calculator"));
  EXPECT_EQ(link.inserted, (QStringList{"10", "0.125"}));
}

TEST_F(SharedHandlers, AResultFieldOffersOnlyCopyAndCopyToCalculator) {
  Open();
  EXPECT_EQ(Captions(2), (QStringList{"copy", "copy to calculator"}));
}

TEST_F(SharedHandlers, WithoutACalculatorCopyToCalculatorDoesNothing) {
  Open(EvaluationFallback::Zero, false);
  PickPopup(0, QStringLiteral("copy to calculator"));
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

TEST_F(SharedHandlers, AFieldThatDoesNotCommitIgnoresEnterLeavingAndEscape) {
  Open();
  Commit(2, QStringLiteral("0.5"));
  const int changedBefore = rod->changedCalls;
  KeyIn(3, QStringLiteral("0.75"));
  QTest::keyClick(Edit(3), Qt::Key_Return);
  Leave(3);
  QTest::keyClick(Edit(3), Qt::Key_Escape);
  EXPECT_EQ(Text(3), "0.75") << "the text stays as typed";
  EXPECT_EQ(rod->changedCalls, changedBefore);
  EXPECT_EQ(rod->fraction, 0.5);
}

TEST_F(SharedHandlers, TheTabKeySkipsFieldsWithoutATabStop) {
  Open();
  EXPECT_EQ(Edit(0)->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(Edit(3)->focusPolicy(), Qt::ClickFocus);
  Edit(2)->setFocus();
  QTest::keyClick(Edit(2), Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), Edit(3));
}

TEST_F(SharedHandlers, AWindowsOwnPopupActsOnItsFieldBeforeTheSharedItems) {
  Open();
  EXPECT_EQ(Captions(3), (QStringList{"mark", "-", "copy", "paste", "copy to calculator"}));
  PickPopup(3, QStringLiteral("mark"));
  EXPECT_EQ(rod->marked, Edit(3));
  QGuiApplication::clipboard()->setText(QStringLiteral("0.25"));
  EXPECT_TRUE(PasteEnabled(3));
  PickPopup(3, QStringLiteral("paste"));
  EXPECT_EQ(rod->fraction, 0.25) << "paste in the window's own menu commits as in the shared one";
  PickPopup(3, QStringLiteral("copy to calculator"));
  EXPECT_EQ(link.inserted, QStringList{"0.25"});
}

TEST_F(SharedHandlers, GreyingAFieldGreysItsEditUnitListAndLabelsTogether) {
  Open();
  rod->SetFieldEnabled(0, false);
  for (const QWidget* part :
       std::vector<const QWidget*>{Edit(0), window->FieldUnitBox(0), window->FieldLabel(0), window->FieldCaption(0)}) {
    EXPECT_FALSE(part->isEnabled()) << part->metaObject()->className();
  }
  EXPECT_TRUE(Edit(1)->isEnabled());
  QGuiApplication::clipboard()->setText(QStringLiteral("7"));
  EXPECT_EQ(PickPopupItem(*window, 0, "paste"), "field 0 is disabled") << "a greyed field has no pop-up menu";
  EXPECT_EQ(Text(0), "5");
  rod->SetFieldEnabled(0, true);
  EXPECT_TRUE(window->FieldUnitBox(0)->isEnabled());
}

TEST_F(SharedHandlers, FixedAirHasItsOwnIndexAndStatusWhateverTheWavelength) {
  Open();
  ChooseMedium(Medium::Air);
  EXPECT_EQ(rod->index, 1.000277);
  EXPECT_EQ(Output("status"), "index of refraction n=1.000277 (air), c=299709438.48554 m/s");
  EXPECT_EQ(window->Medium()->Item(Medium::Air)->text(), "air (n=1.000277)");
  Commit(0, QStringLiteral("800e-6"));
  EXPECT_EQ(rod->index, 1.000277);
  EXPECT_EQ(rod->mediumRecomputes, 1);
}

TEST_F(SharedHandlers, TheWindowKeepsTheSizeOfItsContentsAndOffersNoMaximising) {
  Open();
  EXPECT_EQ(window->layout()->sizeConstraint(), QLayout::SetFixedSize);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(window->size(), window->sizeHint());
}

TEST(FieldTable, ADependentOrDefaultUnitOutsideTheTableIsAnErrorAtCreation) {
  const struct {
    FieldRow second;
    const char* fault;
  } cases[] = {
      {{"Edit2", nullptr, "b", nullptr, nullptr, "[0,1]", 8, "", 0, "0,2"},
       "the test window, field 1: dependent 2 of 2 fields"},
      {{"Edit2", "ComboBox2", "b", nullptr, nullptr, "[0,1]", 8, "m=1,mm=1e-3", 2, ""},
       "the test window, field 1: default unit 2 of 2 units"},
      {{"Edit2", "ComboBox2", "b", nullptr, nullptr, "[0,1]", 8, "m=1,mm=", 0, ""},
       "the test window, field 1: unit entry without a factor: \"mm=\""},
      {{"Edit2", nullptr, "b", nullptr, nullptr, "[0,1]", 8, "", 0, "1,x"},
       "the test window, field 1: dependent that is not a field index: \"x\""},
  };
  for (const auto& c : cases) {
    const std::array<FieldRow, 2> rows = {
        {{"Edit1", nullptr, "a", nullptr, nullptr, "[0,1]", 8, "", 0, "1"}, c.second}};
    EXPECT_EQ(CheckFieldTable("test", rows), c.fault);
  }
  const std::array<FieldRow, 1> sound = {{{"Edit1", "ComboBox1", "a", nullptr, nullptr, "[0,1]", 8, "m=1", 0, "0"}}};
  EXPECT_EQ(CheckFieldTable("test", sound), "");
}

TEST(FieldTable, ARangeTextThatIsNoIntervalIsAnErrorAtCreationNotAnOpenSide) {
  const struct {
    const char* range;
    const char* fault;  // nullptr: sound
  } cases[] = {
      {"]0,+inf[", nullptr},
      {"]-inf|+inf[", nullptr},
      {"[200e-9,3000e-9]", nullptr},
      {"", nullptr},  // no bounds at all
      {"]0,1e[", "range whose upper bound is no number: \"]0,1e[\""},
      {"]x,5]", "range whose lower bound is no number: \"]x,5]\""},
      {"[0,]", "range whose upper bound is no number: \"[0,]\""},
      {"[nan,1]", "range whose lower bound is no number: \"[nan,1]\""},
      {"0,1", "range without its brackets: \"0,1\""},
      {"[0,1)", "range without its brackets: \"[0,1)\""},
      {"[", "range without its brackets: \"[\""},
      {"[0;1]", "range without one \",\" or \"|\" between its bounds: \"[0;1]\""},
      {"[0,1,2]", "range without one \",\" or \"|\" between its bounds: \"[0,1,2]\""},
      {"[1,0]", "range whose lower bound lies above its upper bound: \"[1,0]\""},
  };
  for (const auto& c : cases) {
    const std::array<FieldRow, 2> rows = {{{"Edit1", nullptr, "a", nullptr, nullptr, "[0,1]", 8, "", 0, ""},
                                           {"Edit2", nullptr, "b", nullptr, nullptr, c.range, 8, "", 0, ""}}};
    const std::string expected = c.fault != nullptr ? std::string("the test window, field 1: ") + c.fault : "";
    EXPECT_EQ(CheckFieldTable("test", rows), expected) << c.range;
  }
}

}  // namespace
}  // namespace korvalin::fields
