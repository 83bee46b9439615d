/*
 * Swaps Qt's message handler for one of its own while a DisplayGuard lives. The handler is a plain
 * function, so the guard shares its state with it through one global pointer. Ordinary messages
 * are queued there, and a fatal one ends the process with the prepared line. The destructor puts
 * the previous handler back, then prints the queue in order.
 */
#include "app/display_guard.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace quilvo {

namespace {
struct Held {
  QString failureLine;
  QtMessageHandler previous = nullptr;
  std::mutex mutex;
  QList<QPair<QtMsgType, QString>> messages;
};
Held* held = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    const QByteArray line = (held->failureLine + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    // Nothing of the half-made application may run on; threads started beside it end too.
    _exit(1);
  }
  const std::lock_guard lock(held->mutex);
  // Formatted now, because the context describes this call only and is gone when the queue is
  // printed.
  held->messages.append({type, qFormatLogMessage(type, context, message)});
}
}  // namespace

QString DisplayFailureLine(const QString& platform) {
  QString what;
  // The option wins over the variable: with "-platform xcb" and QT_QPA_PLATFORM=wayland, the line
  // names xcb.
  const QString requested = platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platform;
  if (!requested.isEmpty()) {
    what = QStringLiteral("start the display platform \u201C%1\u201D").arg(requested);
  } else if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    what = QStringLiteral("connect to the X display \u201C%1\u201D named by DISPLAY")
               .arg(qEnvironmentVariable("DISPLAY"));
  } else {
    what = QStringLiteral("connect to the Wayland display \u201C%1\u201D named by WAYLAND_DISPLAY")
               .arg(qEnvironmentVariable("WAYLAND_DISPLAY"));
  }
  return QStringLiteral("quilvo-editor: cannot %1; start it from a running desktop session.")
      .arg(what);
}

DisplayGuard::DisplayGuard(const QString& platform) {
  held = new Held;
  held->failureLine = DisplayFailureLine(platform);
  // Installed last, since the handler reads held from its first call on.
  held->previous = qInstallMessageHandler(HoldMessage);
}

DisplayGuard::~DisplayGuard() {
  // Comes first, so that new messages bypass the list about to be printed and freed.
  qInstallMessageHandler(held->previous);
  for (const auto& [type, text] : held->messages) {
    const QByteArray line = (text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
  }
  std::fflush(stderr);
  delete held;
  held = nullptr;
}

}  // namespace quilvo
