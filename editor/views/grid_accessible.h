#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace quilvo {

class OverlayLabel;

// The grid as assistive technology sees it: a table of the interior's rows and columns, each
// cell named by its row and column ("Row 3, column 5", counted as the grid's rows and columns
// with the ring as row and column 0) and painted or blank as its text and its checked state; the
// keyboard cursor's cell is the focused child. The ring is no part of it. Made for the grid's
// overlay by Qt's accessibility (installed by the overlay).
QAccessibleInterface* GridAccessibleFactory(const QString& className, QObject* object);

// Gives the cell (an index of the table's children) a new accessible object, for a focus event
// that a screen reader presents afresh: it presents a second focus on the same object not at all,
// and a change of its checked state or text not at all for a table cell (Orca 43) or not with the
// text (Qt 6.4 sends the description's change without it).
void RenewGridCell(OverlayLabel& grid, int cell);

}  // namespace quilvo
