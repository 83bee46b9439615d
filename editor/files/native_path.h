#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>

namespace quilvo {

// A file name keeps the system's bytes on their way through Qt's text: valid UTF-8 becomes its
// characters, and each byte of anything else becomes one of the lone surrogates U+DC80..U+DCFF,
// which no valid text holds, so that the way back gives the very same bytes. A name that is not
// UTF-8 (café in ISO 8859-1, say) thus opens, is shown with a stand-in for the odd bytes, and is
// saved to where it came from.
QString PathFromNative(const QByteArray& bytes);
QByteArray NativeFromPath(const QString& path);

inline std::filesystem::path FileSystemPath(const QString& path) {
  return std::filesystem::path(NativeFromPath(path).toStdString());
}

}  // namespace quilvo
