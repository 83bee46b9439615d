#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QObject>

namespace quilvo {

// While a menu is open, a key pressed without Ctrl, Alt or Meta is the menu's: a letter picks the
// item it marks (Alt+F then E opens Export), never a tool whose key it also is, and no other key of
// the window's acts behind the menu. Qt would hand such a key to a shortcut first, since an open
// menu leaves the keyboard focus where it was. Ctrl's shortcuts still work.
class OpenMenuKeys : public QObject {
 public:
  explicit OpenMenuKeys(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget()) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        event->accept();  // delivered as a key press, to the menu
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace quilvo
