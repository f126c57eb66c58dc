// The help key of the mini window and the lists, through the calculator's one way to open its help.
#include "calculator/help_key.hpp"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "calculator/rechner.hpp"

namespace korvalin::calculator {

QAction* AddHelpKey(QWidget& window, TRechner& rechner, const char* heading) {
  auto* key = new QAction(QStringLiteral("help"), &window);
  key->setObjectName(QStringLiteral("HelpKey"));
  key->setShortcut(QKeySequence(Qt::Key_F1));
  // The window has no menu; the key works wherever its focus is.
  key->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(key, &QAction::triggered, &window,
                   [&rechner, section = QString::fromLatin1(heading)] { rechner.ShowHelpAt(section); });
  window.addAction(key);
  return key;
}

}  // namespace korvalin::calculator
