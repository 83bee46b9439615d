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

}  // namespace quilvo
