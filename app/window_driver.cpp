#include "app/window_driver.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <iostream>
#include <memory>
#include <optional>

#include "engine/definition_files.hpp"
#include "engine/service.hpp"
#include "fields/index_dialog.hpp"
#include "fields/medium_menu.hpp"
#include "fields/optics_window.hpp"
#include "optics/spectral_window.hpp"

namespace korvalin::app {
namespace {

using fields::OpticsWindow;

constexpr int kExitScriptError = 1;
constexpr int kExitUsage = 2;

constexpr std::string_view kUsage =
    "usage: korvalin [--degree] [--no-definitions] --window NAME [--json] < SCRIPT\n"
    "  NAME: spectral, decibel, refraction, fabry-perot, focussing, short-pulses, pulse-trains\n"
    "  SCRIPT, one command a line (blank lines and # comments ignored):\n"
    "    set N TEXT      type TEXT into field N and press Enter\n"
    "    type N TEXT     replace the text of field N without committing it\n"
    "    leave N         the focus leaves field N\n"
    "    escape N        press Escape in field N\n"
    "    unit N UNIT     pick unit UNIT (or #K, item K from 0) of field N\n"
    "    choose LIST ITEM  glass, shape, medium (vacuum, air, user VALUE), power-scale, voltage-scale\n"
    "    popup N ITEM    pick ITEM of the pop-up menu of field N\n"
    "    click NAME      click the control of that object name\n"
    "    print           one line per field: N, text, unit; then the window's other outputs\n";

using WindowFactory = std::unique_ptr<OpticsWindow> (*)(fields::TIndexForm&);

struct WindowEntry {
  std::string_view name;
  WindowFactory create;  // null until the window is built
};

constexpr std::array<WindowEntry, 7> kWindows = {{
    {"spectral",
     [](fields::TIndexForm& dialog) -> std::unique_ptr<OpticsWindow> {
       return std::make_unique<optics::TConversionForm>(dialog);
     }},
    {"decibel", nullptr},
    {"refraction", nullptr},
    {"fabry-perot", nullptr},
    {"focussing", nullptr},
    {"short-pulses", nullptr},
    {"pulse-trains", nullptr},
}};

constexpr std::array<std::string_view, 7> kWindowNames = {kWindows[0].name, kWindows[1].name, kWindows[2].name,
                                                          kWindows[3].name, kWindows[4].name, kWindows[5].name,
                                                          kWindows[6].name};

const WindowEntry* FindWindow(std::string_view name) {
  for (const WindowEntry& entry : kWindows) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The next blank-separated word of rest, which moves on past it and the blanks after it.
std::string_view NextWord(std::string_view& rest) {
  std::size_t end = 0;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  const std::string_view word = rest.substr(0, end);
  rest = TrimBlanks(rest.substr(end));
  return word;
}

std::optional<int> FieldNumber(std::string_view word) {
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || ec != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
  return value;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// What follows the verb: a field index, a name, and whether a text is required, allowed or not.
enum class Operand { None, Field, Name };
enum class Rest { None, Optional, Required };

struct VerbRow {
  std::string_view word;
  DriverVerb verb;
  Operand operand;
  Rest rest;
  std::string_view restName;
};

constexpr std::array<VerbRow, 9> kVerbs = {{
    {"set", DriverVerb::Set, Operand::Field, Rest::Optional, "text"},
    {"type", DriverVerb::Type, Operand::Field, Rest::Optional, "text"},
    {"leave", DriverVerb::Leave, Operand::Field, Rest::None, ""},
    {"escape", DriverVerb::Escape, Operand::Field, Rest::None, ""},
    {"unit", DriverVerb::Unit, Operand::Field, Rest::Required, "unit"},
    {"choose", DriverVerb::Choose, Operand::Name, Rest::Required, "item"},
    {"popup", DriverVerb::Popup, Operand::Field, Rest::Required, "item"},
    {"click", DriverVerb::Click, Operand::Name, Rest::None, ""},
    {"print", DriverVerb::Print, Operand::None, Rest::None, ""},
}};

// ---- Running commands through the widgets ----

void PressKey(QWidget* target, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// What typing does: the old text selected and replaced.
void TypeInto(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  edit->insert(text);
}

QString Caption(const QAction* action) {
  QString text = action->text();
  text.remove(QLatin1Char('&'));
  return text;
}

// The item of a list by its text, or by "#K".
std::optional<int> FindItem(const QComboBox* box, std::string_view item) {
  if (item.size() > 1 && item.front() == '#') {
    const std::optional<int> index = FieldNumber(item.substr(1));
    if (index && *index < box->count()) return index;
    return std::nullopt;
  }
  const int index = box->findText(QString::fromStdString(std::string(item)), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0) return std::nullopt;
  return index;
}

// Picks an item as the user's click in the drop-down list does.
void Pick(QComboBox* box, int index) {
  box->setCurrentIndex(index);
  Q_EMIT box->activated(index);
}

// Runs act, which may open the index dialog. Once the dialog runs its own event loop, it gets
// the user's answer: the value typed and Enter; when Ok refuses the value (an empty one too),
// Escape, as the user would have to. The answer is armed only while act runs, so a dialog that
// opens later never receives it.
template <class Act>
void AnsweringIndexDialog(const QString& value, Act act) {
  const auto armed = std::make_shared<bool>(true);
  QTimer::singleShot(0, [value, armed] {
    if (!*armed) return;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<fields::TIndexForm*>(widget);
      if (dialog == nullptr || !dialog->isVisible()) continue;
      auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
      TypeInto(edit, value);
      PressKey(edit, Qt::Key_Return, QStringLiteral("\r"));
      if (dialog->isVisible()) PressKey(edit, Qt::Key_Escape, QStringLiteral("\x1b"));
    }
  });
  act();
  *armed = false;
}

std::string ChooseMedium(OpticsWindow& window, std::string_view item) {
  fields::MediumMenu* menu = window.Medium();
  if (menu == nullptr) return "this window has no medium menu";
  if (item == "vacuum") {
    menu->Item(fields::Medium::Vacuum)->trigger();
  } else if (item == "air") {
    menu->Item(fields::Medium::Air)->trigger();
  } else if (item.starts_with("user") && (item.size() == 4 || IsBlank(item[4]))) {
    const std::string_view value = TrimBlanks(item.substr(4));
    if (value.empty()) return "choose medium user needs an index";
    AnsweringIndexDialog(QString::fromStdString(std::string(value)),
                         [menu] { menu->Item(fields::Medium::UserDefined)->trigger(); });
  } else {
    return "unknown medium " + Quoted(item) + " (vacuum, air or user VALUE)";
  }
  return {};
}

std::string Choose(OpticsWindow& window, std::string_view list, std::string_view item) {
  constexpr std::array<std::string_view, 4> kLists = {"glass", "shape", "power-scale", "voltage-scale"};
  if (list == "medium") return ChooseMedium(window, item);
  if (std::find(kLists.begin(), kLists.end(), list) == kLists.end()) {
    return "unknown list " + Quoted(list) + " (glass, shape, medium, power-scale, voltage-scale)";
  }
  QComboBox* box = window.ChoiceList(list);
  if (box == nullptr) return "this window has no list " + Quoted(list);
  if (!box->isEnabled()) return "the list " + Quoted(list) + " is disabled";
  const std::optional<int> index = FindItem(box, item);
  if (!index) return "unknown item " + Quoted(item) + " of the list " + Quoted(list);
  Pick(box, *index);
  return {};
}

std::string Click(OpticsWindow& window, const std::string& name) {
  QObject* target = window.findChild<QObject*>(QString::fromStdString(name));
  // A click may open the index dialog (userdefined1) with no value to give it: it is cancelled.
  if (auto* button = qobject_cast<QAbstractButton*>(target)) {
    AnsweringIndexDialog(QString(), [button] { button->click(); });
  } else if (auto* action = qobject_cast<QAction*>(target)) {
    AnsweringIndexDialog(QString(), [action] { action->trigger(); });
  } else if (auto* widget = qobject_cast<QWidget*>(target)) {
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
  } else {
    return "unknown control " + Quoted(name);
  }
  return {};
}

std::string Popup(OpticsWindow& window, QLineEdit* edit, int field, std::string_view item) {
  QMenu* menu = window.PopupFieldMenu(edit, edit->mapToGlobal(edit->rect().center()));
  QAction* chosen = nullptr;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator() && Caption(action).toStdString() == item) chosen = action;
  }
  // A click on an item closes the menu before the item acts.
  menu->hide();
  if (chosen == nullptr) {
    return "unknown item " + Quoted(item) + " in the pop-up menu of field " + std::to_string(field);
  }
  if (!chosen->isEnabled()) return "the item " + Quoted(item) + " is disabled";
  chosen->trigger();
  return {};
}

// ---- Writing ----

void AppendJsonString(std::string& out, std::string_view text) {
  out.push_back('"');
  for (const char c : text) {
    switch (c) {
      case '"':
        out.append("\\\"");
        break;
      case '\\':
        out.append("\\\\");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\r':
        out.append("\\r");
        break;
      case '\t':
        out.append("\\t");
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr std::string_view kHex = "0123456789abcdef";
          out.append("\\u00");
          out.push_back(kHex[static_cast<unsigned char>(c) >> 4]);
          out.push_back(kHex[static_cast<unsigned char>(c) & 0xf]);
        } else {
          out.push_back(c);  // UTF-8 passes through
        }
    }
  }
  out.push_back('"');
}

const char* JsonBool(bool value) { return value ? "true" : "false"; }

int RunScript(OpticsWindow& window, std::string_view name, bool json, std::istream& in, std::ostream& out,
              std::ostream& err) {
  bool printed = false;
  const auto print = [&] {
    const WindowState state = ReadWindowState(window, name);
    out << (json ? FormatStateJson(state) : FormatStateText(state));
    out.flush();
    printed = true;
  };
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    const DriverLine parsed = ParseDriverLine(line);
    std::string error;
    if (const auto* bad = std::get_if<DriverError>(&parsed)) {
      error = bad->message;
    } else if (const auto* command = std::get_if<DriverCommand>(&parsed)) {
      if (command->verb == DriverVerb::Print) {
        print();
      } else {
        error = RunDriverCommand(window, *command);
      }
      QApplication::processEvents();
    }
    if (!error.empty()) {
      print();
      err << "korvalin: line " << std::to_string(lineNumber) << ": " << error << '\n';
      return kExitScriptError;
    }
  }
  if (!printed) print();
  return 0;
}

}  // namespace

DriverLine ParseDriverLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::string_view rest = TrimBlanks(line);
  if (rest.empty() || rest.front() == '#') return std::monostate{};
  const std::string_view word = NextWord(rest);
  const auto row = std::find_if(kVerbs.begin(), kVerbs.end(), [word](const VerbRow& r) { return r.word == word; });
  if (row == kVerbs.end()) return DriverError{"unknown command " + Quoted(word)};

  DriverCommand command;
  command.verb = row->verb;
  if (row->operand == Operand::Field) {
    const std::string_view number = NextWord(rest);
    const std::optional<int> field = FieldNumber(number);
    if (!field) {
      return DriverError{number.empty() ? std::string(word) + " needs a field number"
                                        : "field number expected, not " + Quoted(number)};
    }
    command.field = *field;
  } else if (row->operand == Operand::Name) {
    command.name = NextWord(rest);
    if (command.name.empty()) return DriverError{std::string(word) + " needs a name"};
  }
  if (row->rest == Rest::None && !rest.empty()) {
    return DriverError{"unexpected " + Quoted(rest) + " after " + std::string(word)};
  }
  if (row->rest == Rest::Required && rest.empty()) {
    return DriverError{std::string(word) + " needs " + (row->restName == "unit" ? "a " : "an ") +
                       std::string(row->restName)};
  }
  command.text = rest;
  return command;
}

std::variant<DriverOptions, DriverError> ParseDriverArguments(std::span<const std::string_view> args) {
  DriverOptions options;
  bool haveWindow = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool hasNext = i + 1 < args.size();
    if (arg == "--window") {
      if (!hasNext) return DriverError{"--window needs a window name"};
      options.window = args[++i];
      haveWindow = true;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--degree") {
      options.degree = true;
    } else if (arg == "--no-definitions") {
      options.loadDefinitions = false;
    } else if (arg == "--format") {
      // The notation of calculator results: nothing in a window is written in it.
      if (!hasNext) return DriverError{"--format needs a format name"};
      ++i;
    } else if (arg.starts_with("--format=")) {
      continue;
    } else {
      return DriverError{"unknown argument " + Quoted(arg)};
    }
  }
  if (!haveWindow) return DriverError{"--window NAME is missing"};
  if (FindWindow(options.window) == nullptr) {
    return DriverError{"unknown window " + Quoted(options.window) +
                       " (spectral, decibel, refraction, fabry-perot, focussing, short-pulses, pulse-trains)"};
  }
  return options;
}

std::string FormatStateText(const WindowState& state) {
  std::string out;
  for (const FieldState& field : state.fields) {
    out.append(std::to_string(field.index)).append("\t").append(field.text).append("\t").append(field.unit);
    out.push_back('\n');
  }
  for (const auto& [name, text] : state.texts) out.append(name).append("\t").append(text).append("\n");
  return out;
}

std::string FormatStateJson(const WindowState& state) {
  std::string out = "{\"window\": ";
  AppendJsonString(out, state.window);
  out.append(", \"fields\": [");
  for (std::size_t i = 0; i < state.fields.size(); ++i) {
    const FieldState& field = state.fields[i];
    if (i > 0) out.append(", ");
    out.append("{\"index\": ").append(std::to_string(field.index)).append(", \"text\": ");
    AppendJsonString(out, field.text);
    out.append(", \"unit\": ");
    AppendJsonString(out, field.unit);
    out.append(", \"readOnly\": ").append(JsonBool(field.readOnly));
    out.append(", \"enabled\": ").append(JsonBool(field.enabled)).append("}");
  }
  out.append("], \"texts\": {");
  for (std::size_t i = 0; i < state.texts.size(); ++i) {
    if (i > 0) out.append(", ");
    AppendJsonString(out, state.texts[i].first);
    out.append(": ");
    AppendJsonString(out, state.texts[i].second);
  }
  out.append("}}\n");
  return out;
}

std::span<const std::string_view> WindowNames() { return kWindowNames; }

WindowState ReadWindowState(OpticsWindow& window, std::string_view name) {
  WindowState state;
  state.window = name;
  for (int index = 0; index < window.FieldCount(); ++index) {
    const QLineEdit* edit = window.FieldEdit(index);
    const QComboBox* unitBox = window.FieldUnitBox(index);
    state.fields.push_back({index, edit->text().toStdString(),
                            unitBox != nullptr ? unitBox->currentText().toStdString() : std::string(),
                            edit->isReadOnly(), edit->isEnabled()});
  }
  for (const fields::NamedText& text : window.OutputTexts()) {
    state.texts.emplace_back(text.name.toStdString(), text.text.toStdString());
  }
  return state;
}

std::string RunDriverCommand(OpticsWindow& window, const DriverCommand& command) {
  if (command.verb == DriverVerb::Choose) return Choose(window, command.name, command.text);
  if (command.verb == DriverVerb::Click) return Click(window, command.name);
  if (command.verb == DriverVerb::Print) return {};

  QLineEdit* edit = window.FieldEdit(command.field);
  if (edit == nullptr) return "unknown field " + std::to_string(command.field);
  const std::string field = "field " + std::to_string(command.field);
  const QString text = QString::fromStdString(command.text);
  switch (command.verb) {
    case DriverVerb::Set:
    case DriverVerb::Type:
      if (!edit->isEnabled()) return field + " is disabled";
      if (edit->isReadOnly()) return field + " is read-only";
      TypeInto(edit, text);
      if (command.verb == DriverVerb::Set) PressKey(edit, Qt::Key_Return, QStringLiteral("\r"));
      return {};
    case DriverVerb::Leave: {
      QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
      QApplication::sendEvent(edit, &out);
      return {};
    }
    case DriverVerb::Escape:
      PressKey(edit, Qt::Key_Escape, QStringLiteral("\x1b"));
      return {};
    case DriverVerb::Unit: {
      QComboBox* box = window.FieldUnitBox(command.field);
      if (box == nullptr) return field + " has no unit list";
      if (!box->isEnabled()) return "the unit list of " + field + " is disabled";
      const std::optional<int> index = FindItem(box, command.text);
      if (!index) return "unknown unit " + Quoted(command.text) + " of " + field;
      Pick(box, *index);
      return {};
    }
    case DriverVerb::Popup:
      return Popup(window, edit, command.field, command.text);
    default:
      return {};
  }
}

bool WantsWindowDriver(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--window") return true;
  }
  return false;
}

int RunWindowDriver(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const auto parsed = ParseDriverArguments(args);
  if (const auto* bad = std::get_if<DriverError>(&parsed)) {
    std::cerr << "korvalin: " << bad->message << '\n' << kUsage;
    return kExitUsage;
  }
  const DriverOptions& options = std::get<DriverOptions>(parsed);
  const WindowEntry& entry = *FindWindow(options.window);
  if (entry.create == nullptr) {
    std::cerr << "korvalin: the " << options.window << " window is not built yet\n";
    return kExitUsage;
  }

  // Scripts run without a display; a platform given explicitly (xcb to watch) still wins.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Standard error carries the script's errors. The off-screen platform remarks on every raise
  // and keyboard grab it cannot do; only Qt's serious messages get through.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
  });
  StartEngine();
  int status = 0;
  {
    QApplication app(argc, argv);
    // QApplication has just taken the locale from the environment; numbers keep their point.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    QApplication::setQuitOnLastWindowClosed(false);
    // As at the calculator's start: in radians, a missing or faulty file skipped.
    if (options.loadDefinitions) static_cast<void>(ReloadDefinitions(DataFolder()));
    if (options.degree) SetAngleMode(AngleMode::Degree);

    fields::TIndexForm indexForm;
    const std::unique_ptr<OpticsWindow> window = entry.create(indexForm);
    window->show();
    QApplication::processEvents();
    status = RunScript(*window, options.window, options.json, std::cin, std::cout, std::cerr);
  }
  ShutdownEngine();
  return status;
}

}  // namespace korvalin::app
