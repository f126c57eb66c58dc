// The file of remembered work in the data folder: what the calculator shows and which windows are
// open, with each window's own part kept as the window wrote it.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <variant>

#include "calculator/file_stamp.hpp"

namespace korvalin::calculator {

inline constexpr const char* kWorkFile = "work.korvalin";
// The most recent history lines kept.
inline constexpr int kRememberedHistoryLines = 1000;
// The layout this program writes; a file of a later one is left to the program that wrote it.
inline constexpr int kWorkFileLayout = 1;

struct RememberedWork {
  QStringList history;
  QString input;
  bool degree = false;
  std::int32_t resultFormat = 0;
  // The object names of the "windows" menu items of the open windows, in menu order.
  QStringList openWindows;
  // Each window's own part by its name, opaque to the calculator.
  QJsonObject windows;
  // The definitions made since the definition files were last saved, as lines that make them again.
  QStringList definitions;
};

// Why a file of remembered work was not taken; also the word its moved-aside name ends in.
// A file that is no regular file (a pipe, a link to a device) or is larger than any file of work
// is not read at all.
enum class WorkFault { Empty, Damaged, Newer, Unreadable, NotRegular, TooLarge };

[[nodiscard]] QByteArray WorkFileBytes(const RememberedWork& work);
// Reads what WorkFileBytes writes. Empty bytes, a text that is no such file (also one cut short),
// and a file of a later layout are faults; a part of the wrong kind is taken as absent.
[[nodiscard]] std::variant<RememberedWork, WorkFault> ReadWorkFile(const QByteArray& bytes);

// The word a moved-aside file's name ends in ("damaged"), and what the status line says about it.
[[nodiscard]] QString WorkFaultWord(WorkFault fault);
// The fault of a file that was not read; Missing is none and is not asked.
[[nodiscard]] WorkFault WorkFaultOf(ReadRefusal refusal);
[[nodiscard]] QString WorkFaultMessage(WorkFault fault, const QString& movedTo);

}  // namespace korvalin::calculator
