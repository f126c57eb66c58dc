// What every registered optics window owes its users, checked over the registry: every field
// commits a number and shows it, every field shows what the model holds after any commit, every
// control is named for assistive technology, closing leaves no window behind and nothing prints a
// Qt warning. Then the updates some field could not show, refused as a whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "fields/core/linked_field.hpp"
#include "fields/core/number_text.hpp"
#include "fields/core/plot_csv.hpp"
#include "fields/medium_menu.hpp"
#include "fields/plot_view.hpp"
#include "fields/window_actions.hpp"
#include "fields/window_table.hpp"
#include "optics/optics_windows.hpp"
#include "optics_window_fixture.hpp"

namespace korvalin::optics {
namespace {

using optics::OpticsWindowRow;

std::vector<const OpticsWindowRow*> RegisteredWindows() {
  std::vector<const OpticsWindowRow*> rows;
  for (const OpticsWindowRow& row : optics::OpticsWindowRows()) rows.push_back(&row);
  return rows;
}

// Qt's warnings while a test runs, less the offscreen platform's remarks on what it cannot do.
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void RecordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg && !message.startsWith(QLatin1String("This plugin does not support"))) {
    warnings << message;
  }
  previousHandler(type, context, message);
}

// What a chart needs: ascending abscissae, a finite value of every curve at each, finite marks
// and bands, axes of some extent.
void ExpectDrawable(const std::vector<physics::Plot>& plots, const std::string& context) {
  const auto finite = [](double x) { return std::isfinite(x); };
  for (const physics::Plot& plot : plots) {
    const std::string where = context + ", plot '" + plot.title + "'";
    EXPECT_FALSE(plot.title.empty()) << where;
    EXPECT_TRUE(finite(plot.x.min) && finite(plot.x.max) && plot.x.min < plot.x.max) << where;
    EXPECT_TRUE(finite(plot.y.min) && finite(plot.y.max) && plot.y.min < plot.y.max) << where;
    // A plot with nothing to show (no free spectral range a double holds) keeps its axes only.
    EXPECT_TRUE(plot.xs.size() >= 2 || plot.xs.empty()) << where;
    EXPECT_TRUE(std::is_sorted(plot.xs.begin(), plot.xs.end())) << where;
    EXPECT_TRUE(std::all_of(plot.xs.begin(), plot.xs.end(), finite)) << where;
    for (const physics::PlotCurve& curve : plot.curves) {
      EXPECT_EQ(curve.y.size(), plot.xs.size()) << where << " curve " << curve.name;
      EXPECT_TRUE(std::all_of(curve.y.begin(), curve.y.end(), finite)) << where << " curve " << curve.name;
    }
    for (const physics::PlotMark& mark : plot.marks) EXPECT_TRUE(finite(mark.value)) << where << " " << mark.label;
    for (const physics::PlotBand& band : plot.bands) {
      EXPECT_TRUE(finite(band.from) && finite(band.to) && band.from <= band.to) << where << " " << band.label;
    }
  }
}

// The fixture's check that a window's fields show its model.
class ModelAgreement : public test_support::OpticsWindowTest {
 protected:
  // Every field that follows the model shows what the model holds for it, to the digits it shows.
  // The field just committed (committed, when not -1) shows the text as typed unless it is its own
  // dependent; the model may hold that only to its own resolution (a level of 1e-308 dB is a ratio
  // of exactly 1), so there committing the text once more must change nothing.
  void ExpectFieldsShowTheModel(const std::string& context, int committed = -1) {
    for (int index = 0; index < window->FieldCount(); ++index) {
      if (!window->FollowsModel(index)) continue;
      const std::optional<double> held = window->ModelValue(index);
      ASSERT_TRUE(held.has_value()) << context << ": field " << index << " has no model value";
      const fields::TLinkedField& field = window->FieldAt(index);
      const QString text = Text(index);
      bool isNumber = false;
      const double shown = text.toDouble(&isNumber);
      const double expected = field.FromSi(*held);
      // An infinity the field's range admits (a plane wavefront's radius) shows as its sign.
      if (std::isinf(expected) && text.toStdString() == fields::FieldText(expected, field.Digits())) continue;
      // Half a unit in the last digit shown, and the spacing of the subnormal doubles.
      const double tolerance =
          0.5 * std::pow(10.0, 1 - field.Digits()) * std::abs(expected) + 4 * std::numeric_limits<double>::denorm_min();
      if (isNumber && std::abs(shown - expected) <= tolerance) continue;
      if (index == committed) {
        const QStringList before = Texts();
        Commit(index, text);
        EXPECT_EQ(Texts(), before) << context << ": field " << index << " shows " << text.toStdString()
                                   << ", the model holds " << fields::FormatGeneral(expected, 17)
                                   << ", and committing the text again changes the window";
        continue;
      }
      ADD_FAILURE() << context << ": field " << index << " shows " << text.toStdString() << ", the model holds "
                    << fields::FormatGeneral(expected, 17);
    }
  }
};

class EveryWindow : public ModelAgreement, public ::testing::WithParamInterface<const OpticsWindowRow*> {
 protected:
  void SetUp() override {
    OpticsWindowTest::SetUp();
    warnings.clear();
    previousHandler = qInstallMessageHandler(RecordWarnings);
    before = ToSet(QApplication::topLevelWidgets());
    Show(GetParam()->create(fields::WindowContext{.link = &link, .indexDialog = &dialog}));
  }
  void TearDown() override {
    window.reset();
    QApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      // Menus are owned by the window and go with it; anything else still here leaked.
      EXPECT_TRUE(before.contains(widget)) << GetParam()->name << ": " << widget->metaObject()->className() << " "
                                           << widget->objectName().toStdString() << " outlives its window";
    }
    qInstallMessageHandler(previousHandler);
    EXPECT_TRUE(warnings.isEmpty()) << GetParam()->name << ": " << warnings.join(QLatin1Char('\n')).toStdString();
    OpticsWindowTest::TearDown();
  }
  static QSet<QWidget*> ToSet(const QWidgetList& list) { return {list.begin(), list.end()}; }

  // Commits values at the ends of the doubles in every unit of every editable field, and runs
  // check after each with the commit's description.
  void CommitExtremeValues(const std::function<void(int index, const std::string& after)>& check) {
    for (int index = 0; index < window->FieldCount(); ++index) {
      const QLineEdit* edit = window->FieldEdit(index);
      if (edit->isReadOnly() || !edit->isEnabled()) continue;
      const QComboBox* units = window->FieldUnitBox(index);
      const int unitCount = units != nullptr && units->isEnabled() ? units->count() : 1;
      for (int unit = 0; unit < unitCount; ++unit) {
        if (units != nullptr && units->isEnabled()) PickUnit(index, QStringLiteral("#%1").arg(unit));
        for (const char* text : {"1e308", "-1e308", "1e-308", "-4.9e-324", "1e300*1e300"}) {
          Commit(index, QString::fromLatin1(text));
          check(index, text + std::string(" in field ") + std::to_string(index) + " unit " + std::to_string(unit));
        }
      }
    }
  }

  QSet<QWidget*> before;
};

TEST_P(EveryWindow, EveryEditableFieldCommitsANumberAndShowsIt) {
  for (int index = 0; index < window->FieldCount(); ++index) {
    const QLineEdit* edit = window->FieldEdit(index);
    if (edit->isReadOnly() || !edit->isEnabled()) continue;
    const fields::TLinkedField& field = window->FieldAt(index);
    // A value near the one shown that the field's range admits.
    double shown = field.Shown();
    for (const double factor : {1.25, 0.8, 1.0}) {
      if (field.InRange(field.ToSi(shown * factor))) {
        shown *= factor;
        break;
      }
    }
    const QString text = QString::fromStdString(fields::FormatGeneral(shown, field.Digits()));
    Commit(index, text);
    bool isNumber = false;
    Text(index).toDouble(&isNumber);
    EXPECT_TRUE(isNumber) << GetParam()->name << " field " << index << " shows " << Text(index).toStdString();
    const auto dependents = field.DependentIndices();
    if (std::find(dependents.begin(), dependents.end(), index) == dependents.end()) {
      EXPECT_EQ(Text(index), text) << GetParam()->name << " field " << index;
    }
  }
}

TEST_P(EveryWindow, AValueTypedWithAnyUnitOfItsFieldIsTakenInThatUnit) {
  for (int index = 0; index < window->FieldCount(); ++index) {
    const QLineEdit* edit = window->FieldEdit(index);
    const fields::TLinkedField& field = window->FieldAt(index);
    if (edit->isReadOnly() || !edit->isEnabled() || field.UnitNames().empty()) continue;
    for (int unit = 0; unit < static_cast<int>(field.UnitNames().size()); ++unit) {
      const std::string& name = field.UnitNames()[static_cast<std::size_t>(unit)];
      if (name.empty() || (unit != field.SelectedUnit() && field.UnitFactorAt(unit) == field.UnitFactor() &&
                           field.UnitOffsetAt(unit) == field.UnitOffset())) {
        continue;
      }
      // A value 1 % below the one held, or 1 % above where the model refuses that (a beam parameter
      // product below the diffraction limit): one of them is taken, and in the unit typed.
      const double held = field.Value();
      std::string typed;
      bool taken = false;
      for (const double factor : {0.99, 1.01}) {
        const double target = held * factor;
        if (!field.InRange(target) || target == 0) continue;
        typed = fields::FormatGeneral((target - field.UnitOffsetAt(unit)) / field.UnitFactorAt(unit), 15) + " " + name;
        Commit(index, QString::fromStdString(typed));
        if (field.Value() == held) continue;
        EXPECT_NEAR(field.Value() / target, 1, 1e-9) << GetParam()->name << " field " << index << ": " << typed;
        taken = true;
        break;
      }
      EXPECT_TRUE(taken || typed.empty())
          << GetParam()->name << " field " << index << " refuses " << typed << " and the value 1 % below it";
    }
  }
}

TEST_P(EveryWindow, NoExtremeValueInAnyUnitShowsInfinityOrNotANumber) {
  CommitExtremeValues([this](int, const std::string& after) {
    QStringList shown = Texts();
    for (const fields::NamedText& output : window->OutputTexts()) shown << output.text;
    for (const QString& text : shown) {
      EXPECT_FALSE(text.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
                   text.contains(QLatin1String("nan"), Qt::CaseInsensitive))
          << GetParam()->name << " after " << after << ": " << text.toStdString();
    }
    ExpectDrawable(window->Plots(), std::string(GetParam()->name) + " after " + after);
  });
}

TEST_P(EveryWindow, EveryFieldShowsWhatTheModelHoldsAtTheStartAndAfterEveryCommit) {
  ExpectFieldsShowTheModel(std::string(GetParam()->name) + " at the start");
  CommitExtremeValues([this](int index, const std::string& after) {
    ExpectFieldsShowTheModel(std::string(GetParam()->name) + " after " + after, index);
  });
}

TEST_P(EveryWindow, EveryControlHasAnAccessibleName) {
  // The plot's charts too, where the window has them.
  if (window->PlotItem() != nullptr) window->PlotItem()->trigger();
  for (QWidget* control : window->findChildren<QWidget*>()) {
    const bool interactive =
        qobject_cast<QLineEdit*>(control) != nullptr || qobject_cast<QComboBox*>(control) != nullptr ||
        qobject_cast<QAbstractButton*>(control) != nullptr || control->focusPolicy() != Qt::NoFocus;
    // Hidden parts (the menu bar's overflow button) are named when they appear.
    if (!interactive || !control->isVisibleTo(window.get())) continue;
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr) << control->objectName().toStdString();
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
        << GetParam()->name << ": " << control->metaObject()->className() << " " << control->objectName().toStdString();
  }
}

TEST_P(EveryWindow, ThePlotItemShowsChartsThatCanBeDrawnAndWritten) {
  if (window->PlotItem() == nullptr) GTEST_SKIP() << GetParam()->name << " has no plot";
  EXPECT_EQ(window->Pane(), nullptr) << "no charts before they are asked for";
  window->PlotItem()->trigger();
  ASSERT_NE(window->Pane(), nullptr);
  ASSERT_TRUE(window->Pane()->Widget()->isVisible());
  EXPECT_GT(window->Pane()->ChartCount(), 0) << GetParam()->name;
  ExpectDrawable(window->Pane()->Plots(), std::string(GetParam()->name));
  QTemporaryDir folder;
  const QString csv = folder.filePath(QStringLiteral("plot.csv"));
  EXPECT_EQ(window->WritePlot(csv), QString()) << GetParam()->name;
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const auto tables = fields::ReadPlotCsv(file.readAll().toStdString());
  ASSERT_TRUE(tables) << GetParam()->name;
  EXPECT_EQ(tables->size(), window->Pane()->Plots().size()) << GetParam()->name;
}

TEST_P(EveryWindow, AWindowWithItsPlotStaysWithinTheScreensFreeArea) {
  if (window->PlotItem() == nullptr) GTEST_SKIP() << GetParam()->name << " has no plot";
  const QRect available = window->screen()->availableGeometry();
  // At the right edge of the screen, where a plot beside the fields has no room to grow into.
  // A window may show narrower than its fields ask for (the dispersion budget's rows come after
  // it is shown); the fields' own size is what the plot must not add to.
  const QSize frameMargins = window->frameGeometry().size() - window->geometry().size();
  const QSize without = window->frameGeometry().size().expandedTo(window->sizeHint() + frameMargins);
  const QPoint atTheEdge(std::max(available.left(), available.right() + 1 - without.width()), available.top());
  window->move(atTheEdge);
  QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry().topLeft(), atTheEdge, 5000);
  window->PlotItem()->trigger();
  ASSERT_NE(window->Pane(), nullptr);
  QApplication::processEvents();
  // Fields wider (or taller) than the screen stay so; the plot takes only room the screen has.
  const QRect allowed(available.topLeft(), available.size().expandedTo(without));
  const QRect frame = window->frameGeometry();
  EXPECT_TRUE(allowed.contains(frame)) << GetParam()->name << ": the window takes " << frame.x() << "," << frame.y()
                                       << " " << frame.width() << "×" << frame.height() << " of " << allowed.width()
                                       << "×" << allowed.height();
  EXPECT_GT(frame.width() * frame.height(), without.width() * without.height()) << GetParam()->name;
}

TEST_P(EveryWindow, TheTableHasARowPerFieldAndPerListChoiceOnTheClipboardAndInFiles) {
  const std::string name(GetParam()->name);
  ASSERT_NE(window->CopyTableItem(), nullptr) << name;
  QApplication::clipboard()->clear();
  QTest::keyClick(window->FieldEdit(0), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QString clipboard = QApplication::clipboard()->text();
  QStringList lines = clipboard.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty()) << name;
  lines.removeFirst();
  // Each field by its text and unit; each list, and the medium, by its caption and chosen item.
  QStringList expected;
  for (int index = 0; index < window->FieldCount(); ++index) expected << Text(index) + u'\t' + Unit(index);
  QStringList choices;
  if (const fields::MediumMenu* medium = window->Medium()) {
    choices << QStringLiteral("%1\t%2\t").arg(medium->Title(), medium->Item(medium->Checked())->text());
  }
  for (const std::string& list : window->ChoiceListNames()) {
    choices << QStringLiteral("\t%1\t").arg(window->ChoiceList(list)->currentText());
  }
  ASSERT_EQ(lines.size(), expected.size() + choices.size()) << name << ": " << clipboard.toStdString();
  for (const QString& line : lines) {
    ASSERT_EQ(line.split(QLatin1Char('\t')).size(), 3) << name << ": " << line.toStdString();
    EXPECT_FALSE(line.startsWith(QLatin1Char('\t'))) << name << " has a row without a caption: " << line.toStdString();
  }
  for (const QString& row : expected) {
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const QString& line) { return line.endsWith(u'\t' + row); }))
        << name << ": no row ends in " << row.toStdString() << " in " << clipboard.toStdString();
  }
  for (const QString& choice : choices) {
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const QString& line) { return line.contains(choice); }))
        << name << ": no row holds the choice " << choice.toStdString() << " in " << clipboard.toStdString();
  }

  QTemporaryDir folder;
  const QString tsv = folder.filePath(QStringLiteral("table.tsv"));
  const QString md = folder.filePath(QStringLiteral("table.md"));
  EXPECT_EQ(fields::WriteWindowTable(*window, tsv), QString()) << name;
  EXPECT_EQ(fields::WriteWindowTable(*window, md), QString()) << name;
  QFile tsvFile(tsv);
  ASSERT_TRUE(tsvFile.open(QIODevice::ReadOnly)) << name;
  EXPECT_EQ(QString::fromUtf8(tsvFile.readAll()), clipboard) << name;
  QFile mdFile(md);
  ASSERT_TRUE(mdFile.open(QIODevice::ReadOnly)) << name;
  const QString markdown = QString::fromUtf8(mdFile.readAll());
  EXPECT_TRUE(markdown.startsWith(QStringLiteral("# ") + window->windowTitle())) << name;
  for (int index = 0; index < window->FieldCount(); ++index) {
    EXPECT_TRUE(markdown.contains(QStringLiteral("| %1 | %2 |").arg(Text(index), Unit(index))))
        << name << " field " << index << ": " << markdown.toStdString();
  }
  // The fields stand in their boxes as on screen: each box's heading once.
  QStringList headings;
  for (const QString& line : markdown.split(QLatin1Char('\n'))) {
    if (!line.startsWith(QLatin1String("## "))) continue;
    EXPECT_FALSE(headings.contains(line)) << name << " repeats " << line.toStdString() << ":\n"
                                          << markdown.toStdString();
    headings << line;
  }
}

TEST_P(EveryWindow, ItsWorkDoneAgainOnAFreshWindowShowsEveryFieldExactlyAsBefore) {
  const std::string name(GetParam()->name);
  // Every editable field takes a value a little off its start in its last unit, then the units go
  // back to the first item: replaying must repeat each step in its own unit, bit for bit.
  for (int index = 0; index < window->FieldCount(); ++index) {
    const QLineEdit* edit = window->FieldEdit(index);
    if (edit->isReadOnly() || !edit->isEnabled()) continue;
    const QComboBox* units = window->FieldUnitBox(index);
    if (units != nullptr && units->isEnabled() && units->count() > 1) {
      PickUnit(index, QStringLiteral("#%1").arg(units->count() - 1));
    }
    const fields::TLinkedField& field = window->FieldAt(index);
    const double target = field.Value() * 1.0123456789;
    if (field.InRange(target) && target != 0) {
      Commit(index, QString::fromStdString(fields::FormatGeneral(field.FromSi(target), 17)));
    }
  }
  for (int index = 0; index < window->FieldCount(); ++index) {
    const QComboBox* units = window->FieldUnitBox(index);
    if (units != nullptr && units->isEnabled() && units->count() > 1) PickUnit(index, QStringLiteral("#0"));
  }
  for (const std::string& list : window->ChoiceListNames()) {
    const QComboBox* box = window->ChoiceList(list);
    if (!box->isEnabled()) continue;
    // The last item the window takes at its values: a material may not reach the wavelength.
    for (int item = box->count() - 1; item > 0; --item) {
      if (fields::Choose(*window, list, "#" + std::to_string(item)).empty()) break;
    }
  }
  ASSERT_FALSE(window->Work().Steps().empty()) << name;

  const std::unique_ptr<fields::OpticsWindow> fresh =
      GetParam()->create(fields::WindowContext{.link = &link, .indexDialog = &dialog});
  EXPECT_EQ(fresh->ReplayWork(window->Work().Steps()), QStringList()) << name;
  for (int index = 0; index < window->FieldCount(); ++index) {
    EXPECT_EQ(fresh->FieldEdit(index)->text(), Text(index)) << name << " field " << index;
    EXPECT_EQ(fresh->FieldAt(index).Value(), window->FieldAt(index).Value()) << name << " field " << index;
    const QComboBox* unit = fresh->FieldUnitBox(index);
    EXPECT_EQ(unit != nullptr ? unit->currentText() : QString(), Unit(index)) << name << " field " << index;
  }
  EXPECT_EQ(fresh->StatusText(), window->StatusText()) << name;
}

TEST_P(EveryWindow, TheWindowHasTheCaptionItsRowLists) {
  EXPECT_EQ(window->windowTitle().toStdString(), GetParam()->caption) << GetParam()->name;
}

// A window handed an engine reads and sets that engine's variables, never the default engine's.
TEST_P(EveryWindow, TheFieldsEvaluateInTheEngineTheContextHandsTheWindow) {
  Engine own;
  Show(GetParam()->create(fields::WindowContext{.engine = &own, .link = &link, .indexDialog = &dialog}));
  int index = 0;
  while (index < window->FieldCount() &&
         (window->FieldEdit(index)->isReadOnly() || !window->FieldEdit(index)->isEnabled())) {
    ++index;
  }
  ASSERT_LT(index, window->FieldCount()) << GetParam()->name;
  const QString shown = Text(index);
  ASSERT_EQ(own.EvaluateToValue("set q := " + shown.toStdString()).code, ErrorCode::Ok) << shown.toStdString();
  Commit(index, QStringLiteral("0"));
  Commit(index, QStringLiteral("q"));
  EXPECT_EQ(Text(index), shown) << GetParam()->name << " field " << index;
  Commit(index, QStringLiteral("set ownset := ") + shown);
  EXPECT_NE(own.Variables().Find("ownset"), nullptr) << GetParam()->name;
  EXPECT_EQ(DefaultEngine().Variables().Find("ownset"), nullptr) << GetParam()->name;
  EXPECT_EQ(DefaultEngine().Variables().Find("q"), nullptr) << GetParam()->name;
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryWindow, ::testing::ValuesIn(RegisteredWindows()),
                         [](const ::testing::TestParamInfo<const OpticsWindowRow*>& info) {
                           std::string name(info.param->name);
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

class RefusedUpdate : public ModelAgreement {
 protected:
  void Open(std::string_view name) {
    for (const OpticsWindowRow& row : optics::OpticsWindowRows()) {
      if (row.name == name) Show(row.create(fields::WindowContext{.link = &link, .indexDialog = &dialog}));
    }
    ASSERT_NE(window, nullptr) << name;
  }
  // The fields' texts, then the window's other outputs.
  [[nodiscard]] QStringList Shown() const {
    QStringList shown = Texts();
    for (const fields::NamedText& output : window->OutputTexts()) shown << output.name + QLatin1Char('=') + output.text;
    return shown;
  }
};

TEST_F(RefusedUpdate, AnUpdateSomeFieldCannotShowChangesNothingAndTheFieldShowsItsPreviousText) {
  const struct {
    const char* window;
    int field;
    const char* text;
    const char* unshowable;
  } cases[] = {
      {"spectral", 1, "1e-297", "a wavelength of 3e293 m, beyond the doubles in fm"},
      {"spectral", 4, "1e-300", "a coherence length beyond the doubles"},
      {"fabry-perot", 3, "1e-308", "a mirror spacing of 1.5e298 m, beyond the doubles in fm"},
  };
  for (const auto& c : cases) {
    Open(c.window);
    const QStringList before = Shown();
    Commit(c.field, QString::fromLatin1(c.text));
    EXPECT_EQ(Shown(), before) << c.window << ": " << c.text << " in field " << c.field << " would give "
                               << c.unshowable;
    ExpectFieldsShowTheModel(std::string(c.window) + " after " + c.text, c.field);
  }
}

TEST_F(RefusedUpdate, AUserIndexSomeFieldCannotShowIsRefusedAndTheMediumStays) {
  // A spacing of 1e27 m has a free spectral range of 1.5e-19 Hz; in a medium of index 1e308 it
  // would be 1.5e-327 Hz, which no double holds.
  Open("fabry-perot");
  Commit(0, QStringLiteral("1e30"));
  const QStringList before = Shown();
  ChooseUserIndex(QStringLiteral("1e308"));
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(window->Medium()->Checked(), fields::Medium::Vacuum);
  EXPECT_TRUE(window->Medium()->Item(fields::Medium::Vacuum)->isChecked());
  ExpectFieldsShowTheModel("fabry-perot after the user index 1e308");

  // An index every field can show is taken as before.
  ChooseUserIndex(QStringLiteral("2"));
  EXPECT_EQ(window->Medium()->Checked(), fields::Medium::UserDefined);
  EXPECT_EQ(Text(3), QStringLiteral("7.4948114e-29"));
  ExpectFieldsShowTheModel("fabry-perot after the user index 2");
}

}  // namespace
}  // namespace korvalin::optics
