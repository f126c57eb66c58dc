// How assistive technology sees the calculator's own windows and its read-only text documents.
#pragma once

#include <QTextBrowser>

namespace korvalin::calculator {

// Registers the interfaces below with Qt's accessibility, once; every window of the calculator
// calls it before it builds its controls. A widget that is a window of its own is then announced
// as a window (or dialog) with its caption, rather than as a filler pane.
void InstallAccessibleInterfaces();

// Names the scroll bars of a scrolled view after the view: "history vertical scroll" and
// "history horizontal scroll" for the view named "history".
void NameScrollBars(QAbstractScrollArea& view);

// A read-only text that the keyboard moves through (Ctrl+Home and Ctrl+End reach its ends) and
// that assistive technology reads as a document of plain text: its paragraphs and lines end in
// line breaks, without the document's internal marker characters.
class DocumentView final : public QTextBrowser {
  Q_OBJECT

 public:
  explicit DocumentView(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace korvalin::calculator
