/*
 * Replaces Qt's message handler for as long as a DisplayGuard lives. Ordinary messages are queued
 * by HoldMessage, while a fatal one prints the prepared failure line in its place and ends the
 * process. The destructor puts the earlier handler back and writes the queue to stderr in order of
 * arrival. A Qt handler is a plain function without user data, so guard and handler share their
 * state through one file-level pointer.
 */
#include "app/display_guard.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <unistd.h>

#include <cstdio>
#include <mutex>

#include "editor/translations/translations.h"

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
  // Qt calls the handler on whichever thread logs, so appends take turns.
  const std::lock_guard lock(held->mutex);
  // Formatted now, while the context is at hand, so that a time in the message pattern is that of
  // the message and not of its printing.
  held->messages.append({type, qFormatLogMessage(type, context, message)});
}
}  // namespace

QString DisplayFailureLine(const QString& platform, const Translations& texts) {
  // The option wins over the variable: "-platform xcb" with QT_QPA_PLATFORM=wayland names xcb.
  const QString requested = platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platform;
  if (!requested.isEmpty()) {
    return texts
        .translate("DisplayGuard",
                   "quilvo-editor: cannot start the display platform \u201C%1\u201D; start it "
                   "from a running desktop session.")
        .arg(requested);
  }
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    return texts
        .translate("DisplayGuard",
                   "quilvo-editor: cannot connect to the X display \u201C%1\u201D named by "
                   "DISPLAY; start it from a running desktop session.")
        .arg(qEnvironmentVariable("DISPLAY"));
  }
  return texts
      .translate("DisplayGuard",
                 "quilvo-editor: cannot connect to the Wayland display \u201C%1\u201D named by "
                 "WAYLAND_DISPLAY; start it from a running desktop session.")
      .arg(qEnvironmentVariable("WAYLAND_DISPLAY"));
}

DisplayGuard::DisplayGuard(const QString& platform, const Translations& texts) {
  // The state must be complete before the handler goes in, since HoldMessage uses the pointer
  // unchecked.
  held = new Held;
  held->failureLine = DisplayFailureLine(platform, texts);
  held->previous = qInstallMessageHandler(HoldMessage);
}

DisplayGuard::~DisplayGuard() {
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
