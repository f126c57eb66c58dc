// The preview line: the engine's preview of the input, shown at once and announced after a pause.
#include "calculator/result_preview.hpp"

#include <QAccessible>
#include <QLineEdit>
#include <QTimer>

#include "engine/preview.hpp"

namespace korvalin::calculator {

ResultPreview::ResultPreview(QLineEdit& line, std::function<std::optional<NumberFormat>()> format, QWidget* parent)
    : QLabel(parent), line_(line), format_(std::move(format)), pause_(new QTimer(this)) {
  setObjectName(QStringLiteral("preview"));
  setAccessibleName(QStringLiteral("result preview"));
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Quiet: the colour of a placeholder, not of the calculation.
  QPalette quiet = palette();
  quiet.setColor(QPalette::WindowText, quiet.color(QPalette::PlaceholderText));
  setPalette(quiet);
  pause_->setSingleShot(true);
  pause_->setInterval(kPauseMilliseconds);
  connect(pause_, &QTimer::timeout, this, &ResultPreview::Announce);
  connect(&line_, &QLineEdit::textChanged, this, &ResultPreview::Refresh);
}

void ResultPreview::Refresh() {
  const std::optional<NumberFormat> format = format_();
  setVisible(format.has_value());
  const QString line = line_.text();
  const QString shown = format && line != QLatin1String(kInputStartText)
                            ? QString::fromStdString(PreviewLine(line.toStdString(), *format).text)
                            : QString();
  if (shown == text()) return;
  setText(shown);
  pause_->start();
}

void ResultPreview::Announce() {
  setAccessibleDescription(text());
  // Setting the description tells no one by itself.
  QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace korvalin::calculator
