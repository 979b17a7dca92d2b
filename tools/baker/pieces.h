// The parts of a sprite's picture that hold anything to see, so that the game need not draw its clear margins and gaps:
// without a GPU, every pixel that a quad covers is paid for, however clear it is.
#pragma once

#include <string>
#include <vector>

#include "baker/image.h"

namespace ember::baker {

// A rectangle of a sprite's cut-out area, in fractions of it, with y up.
struct Piece {
  double left = 0, bottom = 0, right = 1, top = 1;
};

// Rectangles of whole cells of `area` that together hold every pixel of it that is not fully clear, with room all round
// for the filtering of the half-size level. None where they would save too little to be worth their corners.
std::vector<Piece> VisiblePieces(const Image& image, PixelRect area);

// The atlas table's cell: "left,bottom,right,top" for each piece, separated by ';'; empty for none.
std::string PiecesCell(const std::vector<Piece>& pieces);

}  // namespace ember::baker
