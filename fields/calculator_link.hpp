// What an optics window needs from the calculator window: somewhere to send a field's text.
#pragma once

class QString;

namespace korvalin::fields {

// The workspace around the calculator window implements this; the optics windows take it as an
// optional pointer, so they also run alone (tests, the scripted driver). Opening, placing and the
// checked menu item and pressed button are the workspace's side: it watches the window show and hide.
class CalculatorLink {
 public:
  virtual ~CalculatorLink() = default;
  // Replaces the input line's selection (or inserts at its caret) and brings the calculator to the front.
  virtual void InsertIntoInputLine(const QString& text) = 0;
  // Whether the user last left the plot of the window of that object name shown, as the
  // calculator's settings remember it; false when they hold nothing for it.
  [[nodiscard]] virtual bool PlotShown(const QString& window) const {
    static_cast<void>(window);
    return false;
  }
  virtual void RememberPlotShown(const QString& window, bool shown) {
    static_cast<void>(window);
    static_cast<void>(shown);
  }
  // Shows the help window with the section anchored under heading (an optics window's name), or
  // else that text of the help, at its top; nothing where the calculator has no help.
  virtual void ShowHelpAt(const QString& heading) { static_cast<void>(heading); }
  // The user committed something in an optics window: work the calculator may keep.
  virtual void WorkChanged() {}
};

// The link to anything that has InsertIntoInputLine(const QString&) of its own, so it needs no
// knowledge of this interface: CalculatorLinkTo link(workspace);
template <class Window>
class CalculatorLinkTo final : public CalculatorLink {
 public:
  explicit CalculatorLinkTo(Window& window) : window_(window) {}
  void InsertIntoInputLine(const QString& text) override { window_.InsertIntoInputLine(text); }
  [[nodiscard]] bool PlotShown(const QString& name) const override {
    if constexpr (requires { window_.PlotShown(name); }) return window_.PlotShown(name);
    return false;
  }
  void RememberPlotShown(const QString& name, bool shown) override {
    if constexpr (requires { window_.RememberPlotShown(name, shown); }) window_.RememberPlotShown(name, shown);
  }
  void ShowHelpAt(const QString& heading) override {
    if constexpr (requires { window_.ShowHelpAt(heading); }) window_.ShowHelpAt(heading);
  }
  void WorkChanged() override {
    if constexpr (requires { window_.WorkChanged(); }) window_.WorkChanged();
  }

 private:
  Window& window_;
};

}  // namespace korvalin::fields
