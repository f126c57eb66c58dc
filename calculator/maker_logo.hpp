// The maker's logo in the help window's head, drawn as vectors so it is sharp at every screen scale.
#pragma once

#include <QWidget>

namespace korvalin::calculator {

class MakerLogo final : public QWidget {
  Q_OBJECT

 public:
  explicit MakerLogo(QWidget* parent = nullptr);
  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace korvalin::calculator
