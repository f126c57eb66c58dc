// Help while typing an expression into any line edit: a list of names that complete the one at the
// caret, and a tip with the parameters of the function call the caret is in.
#pragma once

#include <QObject>
#include <QStringList>
#include <vector>

#include "engine/completion.hpp"
#include "engine/engine.hpp"

class QLabel;
class QLineEdit;
class QListWidget;

namespace korvalin::fields {

// Attaches itself to a line edit as its child, so both go together. The list opens after two
// letters of a name (Ctrl+Space opens it at any time), never takes the focus, and while it is
// open Up and Down move in it, Tab and Enter take the chosen name and Escape closes it. While it
// is closed every key reaches the line and its window exactly as before. Attach it after the
// window's own event filter: the filter installed last sees a key first.
class NameCompleter final : public QObject {
  Q_OBJECT

 public:
  // Completes the names of engine.
  explicit NameCompleter(QLineEdit& line, Engine& engine = DefaultEngine());

  [[nodiscard]] bool ListShown() const;
  // The entries as the list shows them ("sqrt — square root", "w0 = 0.001", "gauss(x;w)").
  [[nodiscard]] QStringList Entries() const;
  [[nodiscard]] bool TipShown() const;
  // The tip's rich text, the parameter being typed in bold.
  [[nodiscard]] QString TipText() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Pending { None, Narrow, Open };

  // Whether the key was one the open list takes.
  [[nodiscard]] bool ListKey(int key, Qt::KeyboardModifiers modifiers);
  void TextEdited();
  void CaretMoved();
  // Fills the list for the name at the caret: opening it is allowed with open, forced with force.
  void Update(bool open, bool force);
  void ShowList();
  void Take(int row);
  void Close();
  void UpdateTip();
  void HideAll();

  QLineEdit& line_;
  Engine& engine_;
  QListWidget* list_ = nullptr;  // made when first needed
  QLabel* tip_ = nullptr;
  std::vector<Completion> entries_;
  // The name the list would replace, in characters of the line.
  int nameStart_ = 0;
  int nameLength_ = 0;
  // Set by a key that types, so that only typing opens the list, never a text set by a command.
  Pending pending_ = Pending::None;
};

}  // namespace korvalin::fields
