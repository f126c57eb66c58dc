// The window both definition lists share: the user's functions or variables, to delete, edit and save.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/builtin_lists.hpp"

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace korvalin::calculator {

class TRechner;

// What tells the functions list from the variables list.
struct DefinitionKind {
  const char* objectName;
  const char* caption;
  QChar nameEnd;        // a line's name is the text before the first of these
  const char* keyword;  // put before a line to make it a statement again
  const char* okHint;
  const char* saveHint;
  std::vector<std::string> (*lines)();  // one line per table entry, in table order
  void (*remove)(std::string_view name);
  void (TRechner::*save)();
  // The built-ins shown below the user's entries, read only: their caption, the column headers
  // separated by "|", and their rows.
  const char* builtinsCaption;
  const char* builtinHeaders;
  std::vector<BuiltinListRow> (*builtins)();
  // The values the program provides by name, a group of their own shown while there are any;
  // none when provided is null.
  const char* providedCaption = nullptr;
  const char* providedHeaders = nullptr;
  std::vector<BuiltinListRow> (*provided)() = nullptr;
};

// The lines in alphabetical order, capitals beside their small letters.
[[nodiscard]] QStringList SortedAlphabetically(QStringList lines);

// The name a list line defines: the text before the first nameEnd.
[[nodiscard]] QString DefinitionName(const QString& line, QChar nameEnd);

class TDefinitionList : public QWidget {
  Q_OBJECT

 public:
  TDefinitionList(const DefinitionKind& kind, TRechner& rechner, QWidget* parent = nullptr);

  // Rebuilds the list from the engine's table, and the built-ins' notes of what the user hides.
  void RefreshList();

 private:
  void createControls();
  // A read-only table of rows under its caption, named objectName.
  QTreeWidget* MakeRowList(const char* objectName, const char* caption, const char* headers, QLabel*& label);
  void FillRows(QTreeWidget& list, const std::vector<BuiltinListRow>& rows) const;
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();

  const DefinitionKind& kind_;
  TRechner& rechner_;
  QListWidget* ListBox1 = nullptr;
  QTreeWidget* builtinList_ = nullptr;
  QLabel* builtinCaption_ = nullptr;
  QTreeWidget* providedList_ = nullptr;
  QLabel* providedCaption_ = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn4 = nullptr;
};

}  // namespace korvalin::calculator
