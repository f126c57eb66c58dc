// TForm2: the About and help window, with the maker's head and the help text.
#pragma once

#include <QPoint>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <span>

#include "fields/core/help_section.hpp"

class QKeyEvent;
class QLabel;
class QMenu;
class QTextBrowser;

namespace korvalin::calculator {

class MakerLogo;

// The two ways the help window reaches the desktop: opening an address in the default browser or
// mail program, and popping up its menu of addresses. Tests record both instead.
struct HelpDesktop {
  std::function<void(const QUrl& address)> openUrl;
  std::function<void(QMenu& menu, const QPoint& globalPos)> popup;
};

// QDesktopServices for addresses; menus pop up where asked.
[[nodiscard]] HelpDesktop StandardHelpDesktop();

class TForm2 final : public QWidget {
  Q_OBJECT

 public:
  // The help explains the optics windows it is given, read while it is made.
  explicit TForm2(std::span<const fields::WindowHelp> windows, HelpDesktop desktop = StandardHelpDesktop(),
                  QWidget* parent = nullptr);

  // Gives the help text the focus and brings to the top of the view the section anchored under
  // place (an optics window's name), or else the first occurrence of place in the text.
  void ScrollTo(const QString& place);
  // Marks every occurrence of text in the help text as a link.
  void SetLinks(const QString& text);
  // The version label; the calculator sets it whenever it is activated.
  void SetVersion(const QString& version);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createActions();
  void createHead();
  void createHelpText(std::span<const fields::WindowHelp> windows);
  QLabel* addLabel(const char* name, const QString& text);

  void FormActivate();
  void RichEdit1LinkAction();
  void Image1Click();
  void Label4Click();
  [[nodiscard]] bool RichEdit1KeyPress(const QKeyEvent& key);
  void PopUpAddresses(const QPoint& globalPos);

  void visitSite1Click();
  void visitSite2Click();
  void visitSite3Click();
  void eMailTo1Click();
  void eMailTo2Click();
  void eMailTo3Click();
  void eMailTo4Click();
  void Open(std::size_t address);

  HelpDesktop desktop_;
  bool placed_ = false;

  MakerLogo* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QTextBrowser* RichEdit1 = nullptr;
  QMenu* PopupMenu2 = nullptr;
};

}  // namespace korvalin::calculator
