#pragma once

#include <QSettings>

#include <memory>

namespace quilvo {

// The few settings the editor keeps from one start to the next, in the standard place for a
// user's settings (on Linux ~/.config/quilvo-editor/quilvo-editor.conf). Reading gives each
// setting's default where there are none or they cannot be read; a write that fails is lost, and
// the editor goes on as if it had none.
std::unique_ptr<QSettings> OpenSettings();

}  // namespace quilvo
