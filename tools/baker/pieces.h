// The parts of a sprite's picture that hold anything to see, and a convex outline around it, so that the game need not
// draw its clear margins and gaps: without a GPU, every pixel that a polygon covers is paid for, however clear it is.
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

// A corner of an outline, in fractions of a sprite's cut-out area, with y up.
struct Point {
  double x = 0, y = 0;
};

// A convex polygon of a few corners, anticlockwise, within `area`, that holds every pixel of it that is not fully clear
// with room for the filtering of the half-size level. None where it would leave out too little to be worth its corners.
std::vector<Point> Outline(const Image& image, PixelRect area);

// The atlas table's cells: "left,bottom,right,top" for each piece, or "x,y" for each corner, separated by ';'; empty
// for none.
std::string PiecesCell(const std::vector<Piece>& pieces);
std::string OutlineCell(const std::vector<Point>& outline);

}  // namespace ember::baker
