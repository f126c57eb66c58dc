// TIndexForm: the dialog, shared by all optics windows, that asks for a user-defined refractive index.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <string_view>

class QLineEdit;
class QPushButton;

namespace korvalin::fields {

// The index a text gives when it is one the dialog accepts: a plain finite number of at least 1.
[[nodiscard]] std::optional<double> AcceptableIndex(std::string_view text);

class TIndexForm final : public QDialog {
  Q_OBJECT

 public:
  explicit TIndexForm(QWidget* parent = nullptr);

  // Offers n. The edit shows it only the first time; later it keeps what the last use left.
  void TellIndex(double n);
  [[nodiscard]] double GetIndex() const { return index_; }

  // Escape, the window system and CancelButton all cancel the same way.
  void reject() override;

 private:
  void Edit1Change();
  void OKButtonClick();
  void CancelButtonClick();
  [[nodiscard]] bool Edit1KeyPress(int key);
  bool eventFilter(QObject* watched, QEvent* event) override;

  double index_ = 1.0;
  QLineEdit* Edit1 = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
};

// The index dialog all optics windows of a program share, made the first time one of them asks
// for it: most sessions never open it, and it should cost nothing at start.
class SharedIndexDialog {
 public:
  SharedIndexDialog();
  ~SharedIndexDialog();
  SharedIndexDialog(const SharedIndexDialog&) = delete;
  SharedIndexDialog& operator=(const SharedIndexDialog&) = delete;

  [[nodiscard]] TIndexForm& Get();
  // Null until Get() has made the dialog.
  [[nodiscard]] TIndexForm* IfMade() const { return dialog_.get(); }

 private:
  std::unique_ptr<TIndexForm> dialog_;
};

}  // namespace korvalin::fields
