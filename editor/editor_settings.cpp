/*
 * Opens the user's settings store; each call makes a new object, which the caller owns.
 */
#include "editor/editor_settings.h"

namespace quilvo {

std::unique_ptr<QSettings> OpenSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("quilvo-editor"),
                                     QStringLiteral("quilvo-editor"));
}

}  // namespace quilvo
