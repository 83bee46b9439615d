#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QString>

namespace quilvo {

// A widget or action named as its control is, so that tests and screen readers find it.
template <typename Object>
Object* Named(Object* object, const char* name) {
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

// An action of the window's with its name, text and keys.
inline QAction* NamedAction(QObject* parent, const char* name, const QString& text,
                            const QList<QKeySequence>& shortcuts = {}) {
  auto* action = Named(new QAction(text, parent), name);
  action->setShortcuts(shortcuts);
  return action;
}

// A menu item's or button's text as it reads, without the & that marks its access key.
inline QString PlainText(QString text) {
  for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0;
       i = text.indexOf(QLatin1Char('&'), i + 1))
    text.remove(i, 1);  // of "&&", the second stays
  return text;
}

}  // namespace quilvo
