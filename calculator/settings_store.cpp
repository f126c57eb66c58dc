// Reading and writing the calculator's settings through QSettings.
#include "calculator/settings_store.hpp"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <limits>
#include <optional>

namespace korvalin::calculator {
namespace {

const QString kVersionKey = QStringLiteral("Version");
const QString kFormatKey = QStringLiteral("format");
const QString kAutoselectKey = QStringLiteral("autoselect");
const QString kPlotGroup = QStringLiteral("plot/");
const QString kPreviewKey = QStringLiteral("preview");
const QString kPlaceGroup = QStringLiteral("place/");
const QString kRememberKey = QStringLiteral("rememberwork");

std::optional<QString> ReadText(const QSettings& settings, const QString& key) {
  const QVariant value = settings.value(key);
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return value.toString();
}

// A registry holds a 32-bit number; a settings file holds it as decimal text, so text is accepted
// when it is a whole 32-bit number and nothing else.
std::optional<std::int32_t> ReadInteger(const QSettings& settings, const QString& key) {
  const QVariant value = settings.value(key);
  bool ok = false;
  qlonglong number = 0;
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QString:
      number = value.toLongLong(&ok);
      break;
    default:
      return std::nullopt;
  }
  // A DWORD comes back unsigned: keep its bits as the signed number that was written.
  if (ok && value.typeId() == QMetaType::UInt) return static_cast<std::int32_t>(value.toUInt());
  if (!ok || number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(number);
}

}  // namespace

std::unique_ptr<QSettings> OpenUserSettings() {
#ifdef Q_OS_WIN
  // The key itself: an organisation without an application name would put the values one key
  // further down, under OrganizationDefaults.
  return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Korvalin"), QSettings::NativeFormat);
#else
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Korvalin"));
#endif
}

StartSettings LoadSettings(QSettings& settings) {
  StartSettings start;
  if (settings.status() != QSettings::NoError) return start;

  const std::optional<QString> version = ReadText(settings, kVersionKey);
  start.showHelp = version != QString::fromLatin1(kVersionText);
  if (start.showHelp) settings.setValue(kVersionKey, QString::fromLatin1(kVersionText));

  // The format is taken as stored, without a range check: the engine treats unknown ones as standard.
  if (const auto format = ReadInteger(settings, kFormatKey)) {
    start.resultFormat = *format;
  } else {
    settings.setValue(kFormatKey, 0);
  }

  if (const auto autoselect = ReadInteger(settings, kAutoselectKey)) {
    start.autoselect = *autoselect != 0;
  } else {
    settings.setValue(kAutoselectKey, 0);
  }
  settings.sync();
  return start;
}

void SaveSettings(QSettings& settings, std::int32_t resultFormat, bool autoselect) {
  if (settings.status() != QSettings::NoError || !settings.isWritable()) return;
  settings.setValue(kFormatKey, resultFormat);
  settings.setValue(kAutoselectKey, autoselect ? 1 : 0);
  settings.sync();
}

bool LoadPlotShown(const QSettings& settings, const QString& window) {
  return ReadInteger(settings, kPlotGroup + window) == 1;
}

void SavePlotShown(QSettings& settings, const QString& window, bool shown) {
  if (settings.status() != QSettings::NoError || !settings.isWritable()) return;
  settings.setValue(kPlotGroup + window, shown ? 1 : 0);
  settings.sync();
}

bool LoadPreviewShown(const QSettings& settings) {
  const std::optional<std::int32_t> stored = ReadInteger(settings, kPreviewKey);
  return !stored || *stored != 0;
}

void SavePreviewShown(QSettings& settings, bool shown) {
  if (settings.status() != QSettings::NoError || !settings.isWritable()) return;
  settings.setValue(kPreviewKey, shown ? 1 : 0);
  settings.sync();
}

std::optional<QRect> LoadWindowPlace(const QSettings& settings, const QString& window) {
  const QVariant value = settings.value(kPlaceGroup + window);
  if (value.typeId() != QMetaType::QRect) return std::nullopt;
  const QRect place = value.toRect();
  if (!place.isValid()) return std::nullopt;
  return place;
}

void SaveWindowPlace(QSettings& settings, const QString& window, const QRect& place) {
  if (settings.status() != QSettings::NoError || !settings.isWritable() || window.isEmpty()) return;
  settings.setValue(kPlaceGroup + window, place);
  settings.sync();
}

bool LoadRememberWork(const QSettings& settings) { return ReadInteger(settings, kRememberKey) == 1; }

void SaveRememberWork(QSettings& settings, bool remember) {
  if (settings.status() != QSettings::NoError || !settings.isWritable()) return;
  settings.setValue(kRememberKey, remember ? 1 : 0);
  settings.sync();
}

void EraseSettings(QSettings& settings) {
  settings.clear();
  settings.sync();
}

}  // namespace korvalin::calculator
