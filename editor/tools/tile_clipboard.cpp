/*
 * Writes one patch to the clipboard in two forms and reads back the richer one first. Only the
 * editor's own form carries the origin row and column, so plain text comes back without the copied
 * position.
 */
#include "editor/tools/tile_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "formats/patch_text.h"

namespace quilvo {

namespace {
// The editor's own form: "row column" of where it was copied from, a line, then its text.
const QString TilesMimeType = QStringLiteral("application/x-quilvo-tiles");
}  // namespace

void PutTilesOnClipboard(const TilePatch& patch) {
  const QByteArray text = QByteArray::fromStdString(PatchToText(patch));
  auto* tiles = new QMimeData;
  tiles->setData(TilesMimeType,
                 QStringLiteral("%1 %2\n").arg(patch.row).arg(patch.column).toLatin1() + text);
  tiles->setText(QString::fromLatin1(text));
  // The clipboard takes ownership of the QMimeData, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(tiles);
}

std::optional<TilePatch> TilesOnClipboard() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return std::nullopt;
  if (data->hasFormat(TilesMimeType)) {
    const QByteArray bytes = data->data(TilesMimeType);
    const qsizetype end = bytes.indexOf('\n');
    const QList<QByteArray> origin = bytes.left(end).split(' ');
    std::optional<TilePatch> patch = PatchFromText(bytes.mid(end + 1).toStdString());
    // A header such as "3 5" splits in two and restores row 3, column 5. A patch that does not
    // parse, or another number of parts, falls through to the plain text.
    if (patch && origin.size() == 2) {
      patch->row = origin[0].toInt();
      patch->column = origin[1].toInt();
      return patch;
    }
  }
  return PatchFromText(data->text().toStdString());
}

}  // namespace quilvo
