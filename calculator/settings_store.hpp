// The values the calculator keeps between runs under Software\Korvalin: version, format, autoselect,
// which optics windows show their plot, and where each window was left.
#pragma once

#include <QRect>
#include <QSettings>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace korvalin::calculator {

inline constexpr const char* kVersionText = "Version 1v4, January 2018";

// "set RegClean:=" this number before closing deletes the settings instead of saving them.
inline constexpr std::int32_t kMaintenanceNumber = 7391;

struct StartSettings {
  bool showHelp = true;  // no version stored, another version's, or the settings were unreadable
  std::int32_t resultFormat = 0;
  bool autoselect = false;
};

// Opens the settings; tests hand the window one that opens a temporary file instead.
using SettingsOpener = std::function<std::unique_ptr<QSettings>()>;

// The current user's key Software\Korvalin: the registry on Windows, the platform's per-user
// settings file elsewhere.
std::unique_ptr<QSettings> OpenUserSettings();

// Reads the settings at start and writes the ones that were missing (the version text only when
// it changes). A value of the wrong type counts as missing.
[[nodiscard]] StartSettings LoadSettings(QSettings& settings);

// Writes format and autoselect at close; the version is left alone.
void SaveSettings(QSettings& settings, std::int32_t resultFormat, bool autoselect);

// Whether the plot of the optics window of that object name was left shown; false when the
// settings hold no such value or one of the wrong type.
[[nodiscard]] bool LoadPlotShown(const QSettings& settings, const QString& window);
// Written when the user shows or hides a plot, so it is kept however the program ends.
void SavePlotShown(QSettings& settings, const QString& window, bool shown);

// Whether the input line shows the result before Enter; on unless the user turned it off. Written
// when the user switches it, like the plots.
[[nodiscard]] bool LoadPreviewShown(const QSettings& settings);
void SavePreviewShown(QSettings& settings, bool shown);
// Where the window of that object name was last left (its frame's inside, as QWidget::geometry
// gives it); nothing when the settings hold no such place or one that is no rectangle.
[[nodiscard]] std::optional<QRect> LoadWindowPlace(const QSettings& settings, const QString& window);
// Written whenever a window is hidden or closed, so its place survives however the program ends.
void SaveWindowPlace(QSettings& settings, const QString& window, const QRect& place);

// Whether the user asked to have the work remembered across restarts; off unless stored as 1.
[[nodiscard]] bool LoadRememberWork(const QSettings& settings);
void SaveRememberWork(QSettings& settings, bool remember);

// Removes every value, so the next start behaves as the first.
void EraseSettings(QSettings& settings);

}  // namespace korvalin::calculator
