#pragma once

#include <vector>

namespace quilvo {

// The interior tiles (rows 1..9, columns 1..18) that a straight stroke passes through between two
// reported pointer positions, in the order it meets them, each once. Positions are twips from the
// top-left corner of the overlay, as floating values, as the overlay reports them.
//
// Every point of the segment counts, not only its ends, and each point is taken as the hit test
// takes a reported position: rounded to whole twips, an exact half going to the even neighbour;
// the strips that two interior cells share belong to the cell on the left or above, and the
// ring's tiles are left out together with the one-pixel strips they share with the interior (the
// overlap of the ring's cells in columns 0 and 19 and rows 0 and 10), as a press there is a miss.
// The decisions are exact: a stroke through a corner where four cells meet gives the tiles that
// hold points of the stroke, and no others. A stroke of length zero gives the tile under the point,
// if any. A position that is not finite, or lies more than 1e15 twips away, gives no tiles. At most
// 26 tiles, found in at most 29 steps whatever the stroke's length.
std::vector<int> StrokeTiles(double fromX, double fromY, double toX, double toY);

}  // namespace quilvo
