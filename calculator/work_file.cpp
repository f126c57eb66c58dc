// Writing and reading the file of remembered work as JSON.
#include "calculator/work_file.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>
#include <cmath>

namespace korvalin::calculator {
namespace {

const QString kLayoutKey = QStringLiteral("korvalin-work");
const QString kHistoryKey = QStringLiteral("history");
const QString kInputKey = QStringLiteral("input");
const QString kAngleKey = QStringLiteral("angle");
const QString kFormatKey = QStringLiteral("format");
const QString kOpenKey = QStringLiteral("open");
const QString kWindowsKey = QStringLiteral("windows");
const QString kDefinitionsKey = QStringLiteral("definitions");
const QString kDegree = QStringLiteral("degree");
const QString kRadian = QStringLiteral("radian");

QStringList Texts(const QJsonValue& value) {
  QStringList texts;
  for (const QJsonValue& item : value.toArray()) {
    if (item.isString()) texts << item.toString();
  }
  return texts;
}

}  // namespace

QByteArray WorkFileBytes(const RememberedWork& work) {
  QJsonObject root;
  root.insert(kLayoutKey, kWorkFileLayout);
  const qsizetype first = std::max<qsizetype>(0, work.history.size() - kRememberedHistoryLines);
  root.insert(kHistoryKey, QJsonArray::fromStringList(work.history.mid(first)));
  root.insert(kInputKey, work.input);
  root.insert(kAngleKey, work.degree ? kDegree : kRadian);
  root.insert(kFormatKey, work.resultFormat);
  root.insert(kOpenKey, QJsonArray::fromStringList(work.openWindows));
  root.insert(kWindowsKey, work.windows);
  root.insert(kDefinitionsKey, QJsonArray::fromStringList(work.definitions));
  // Indented, so a person who opens the file can read it.
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::variant<RememberedWork, WorkFault> ReadWorkFile(const QByteArray& bytes) {
  if (bytes.trimmed().isEmpty()) return WorkFault::Empty;
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return WorkFault::Damaged;
  const QJsonObject root = document.object();
  const QJsonValue layout = root.value(kLayoutKey);
  if (!layout.isDouble() || layout.toDouble() < 1 || layout.toDouble() != std::floor(layout.toDouble())) {
    return WorkFault::Damaged;
  }
  if (layout.toDouble() > kWorkFileLayout) return WorkFault::Newer;
  RememberedWork work;
  work.history = Texts(root.value(kHistoryKey));
  if (work.history.size() > kRememberedHistoryLines)
    work.history = work.history.mid(work.history.size() - kRememberedHistoryLines);
  work.input = root.value(kInputKey).toString();
  work.degree = root.value(kAngleKey).toString() == kDegree;
  work.resultFormat = root.value(kFormatKey).toInt(0);
  work.openWindows = Texts(root.value(kOpenKey));
  work.windows = root.value(kWindowsKey).toObject();
  work.definitions = Texts(root.value(kDefinitionsKey));
  return work;
}

QString WorkFaultWord(WorkFault fault) {
  switch (fault) {
    case WorkFault::Empty:
      return QStringLiteral("empty");
    case WorkFault::Damaged:
      return QStringLiteral("damaged");
    case WorkFault::Newer:
      return QStringLiteral("newer-version");
    case WorkFault::Unreadable:
      return QStringLiteral("unreadable");
    case WorkFault::NotRegular:
      return QStringLiteral("not-a-file");
    case WorkFault::TooLarge:
      return QStringLiteral("too-large");
  }
  return QStringLiteral("damaged");
}

WorkFault WorkFaultOf(ReadRefusal refusal) {
  switch (refusal) {
    case ReadRefusal::NotRegular:
      return WorkFault::NotRegular;
    case ReadRefusal::TooLarge:
      return WorkFault::TooLarge;
    case ReadRefusal::Missing:
    case ReadRefusal::Unreadable:
      break;
  }
  return WorkFault::Unreadable;
}

QString WorkFaultMessage(WorkFault fault, const QString& movedTo) {
  QString why;
  switch (fault) {
    case WorkFault::Empty:
      why = QStringLiteral("was empty");
      break;
    case WorkFault::Damaged:
      why = QStringLiteral("was damaged");
      break;
    case WorkFault::Newer:
      why = QStringLiteral("was written by a newer version of Korvalin");
      break;
    case WorkFault::Unreadable:
      why = QStringLiteral("could not be read");
      break;
    case WorkFault::NotRegular:
      why = QStringLiteral("was no regular file");
      break;
    case WorkFault::TooLarge:
      why = QStringLiteral("was larger than any file of work (%1 MiB)").arg(kLargestReadFile / (1024 * 1024));
      break;
  }
  return QStringLiteral("Your remembered work %1; it was moved to %2 and Korvalin started without it.")
      .arg(why, movedTo);
}

}  // namespace korvalin::calculator
