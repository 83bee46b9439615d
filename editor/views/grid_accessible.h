#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace quilvo {

// The grid as assistive technology sees it: a table of the interior's rows and columns, each
// cell named by its row and column ("Row 3, column 5", counted as the grid's rows and columns
// with the ring as row and column 0) and painted or blank as its text and its checked state; the
// keyboard cursor's cell is the focused child. The ring is no part of it. Made for the grid's
// overlay by Qt's accessibility (installed by the overlay).
QAccessibleInterface* GridAccessibleFactory(const QString& className, QObject* object);

}  // namespace quilvo
