// What an optics window needs from the calculator window: somewhere to send a field's text.
#pragma once

class QString;

namespace korvalin::fields {

// The calculator window implements this; the optics windows take it as an optional pointer, so
// they also run alone (tests, the scripted driver). Opening, placing and the checked menu item
// and pressed button are the calculator's side: it watches the window show and hide.
class CalculatorLink {
 public:
  virtual ~CalculatorLink() = default;
  // Replaces the input line's selection (or inserts at its caret) and brings the calculator to the front.
  virtual void InsertIntoInputLine(const QString& text) = 0;
};

// The link to any window that has InsertIntoInputLine(const QString&) of its own, so the
// calculator window needs no knowledge of this interface: CalculatorLinkTo link(rechner);
template <class Window>
class CalculatorLinkTo final : public CalculatorLink {
 public:
  explicit CalculatorLinkTo(Window& window) : window_(window) {}
  void InsertIntoInputLine(const QString& text) override { window_.InsertIntoInputLine(text); }

 private:
  Window& window_;
};

}  // namespace korvalin::fields
