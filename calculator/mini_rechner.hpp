// TForm5: the mini window, the calculator shrunk to its input line, staying on top of every window.
#pragma once

#include <QWidget>

class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace korvalin::calculator {

class TRechner;

class TForm5 final : public QWidget {
  Q_OBJECT

 public:
  explicit TForm5(TRechner& rechner, QWidget* parent = nullptr);

  // The calculator's input line when it shrinks to this window.
  void TakeInput(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void createControls();
  void Edit1Change();
  [[nodiscard]] bool Edit1Complete(const QKeyEvent& key);
  void BitBtn1Click();
  void BitBtn4Click();

  TRechner& rechner_;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn4 = nullptr;
  QLineEdit* Edit1 = nullptr;
};

}  // namespace korvalin::calculator
