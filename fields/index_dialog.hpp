// TIndexForm: the dialog, shared by all optics windows, that asks for a user-defined refractive index.
#pragma once

#include <QDialog>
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

}  // namespace korvalin::fields
