#include "baker/pieces.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include <fmt/core.h>

namespace ember::baker {
namespace {

constexpr int kCell = 16;     // Pixels.
constexpr int kMargin = 3;    // Clear pixels that a cell needs all round to be left out, for the half-size level.
constexpr int kLeastGap = 2;  // Cells: a narrower gap in a row is drawn.
constexpr int kMostPieces = 16;
constexpr double kWorthIt = 0.85;  // The share of the area above which the whole quad is drawn.
constexpr int kMostCorners = 8;
constexpr double kOutlineWorthIt = 0.9;  // The share of the area above which an outline is left out.

struct Run {
  int first, end;  // Cells [first, end).
};

// A band of cell rows [top, bottom) and the runs of cells it draws in each of them.
struct Band {
  int top, bottom;
  std::vector<Run> runs;

  int Cells() const {
    int across = 0;
    for (const Run& run : runs) across += run.end - run.first;
    return across * (bottom - top);
  }
};

// Sorted runs with the gaps narrower than kLeastGap closed.
std::vector<Run> Coalesced(std::vector<Run> runs) {
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.first < b.first; });
  std::vector<Run> joined;
  for (const Run& run : runs) {
    if (!joined.empty() && run.first - joined.back().end < kLeastGap) {
      joined.back().end = std::max(joined.back().end, run.end);
    } else {
      joined.push_back(run);
    }
  }
  return joined;
}

Band Merged(const Band& a, const Band& b) {
  std::vector<Run> runs = a.runs;
  runs.insert(runs.end(), b.runs.begin(), b.runs.end());
  return {std::min(a.top, b.top), std::max(a.bottom, b.bottom), Coalesced(std::move(runs))};
}

std::size_t PieceCount(const std::vector<Band>& bands) {
  std::size_t count = 0;
  for (const Band& band : bands) count += band.runs.size();
  return count;
}

// Counts the pixels of `area` that `counts`, in any rectangle of it.
class Coverage {
 public:
  Coverage(const Image& image, PixelRect area, bool (*counts)(const Pixel&))
      : width(area.width), sums(static_cast<std::size_t>(area.width + 1) * (area.height + 1)) {
    for (int y = 0; y < area.height; ++y)
      for (int x = 0; x < area.width; ++x)
        At(x + 1, y + 1) = (counts(image.At(area.x + x, area.y + y)) ? 1 : 0) + At(x, y + 1) + At(x + 1, y) - At(x, y);
  }

  // Of the pixels [x0, x1) x [y0, y1), which are clamped to the area.
  bool AnyIn(int x0, int y0, int x1, int y1, PixelRect area) const {
    x0 = std::clamp(x0, 0, area.width), x1 = std::clamp(x1, 0, area.width);
    y0 = std::clamp(y0, 0, area.height), y1 = std::clamp(y1, 0, area.height);
    return At(x1, y1) - At(x0, y1) - At(x1, y0) + At(x0, y0) > 0;
  }

 private:
  int& At(int x, int y) { return sums[static_cast<std::size_t>(y) * (width + 1) + x]; }
  int At(int x, int y) const { return sums[static_cast<std::size_t>(y) * (width + 1) + x]; }

  int width;
  std::vector<int> sums;
};

double Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double AreaOf(const std::vector<Point>& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

// The convex hull, anticlockwise with y up, without corners on its sides.
std::vector<Point> Hull(std::vector<Point> points) {
  std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Point> hull(2 * points.size());
  std::size_t count = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {  // The lower side, then the upper.
    while (count >= 2 && Cross(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
    hull[count++] = points[i];
  }
  for (std::size_t i = points.size() - 1, lower = count + 1; i-- > 0;) {
    while (count >= lower && Cross(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
    hull[count++] = points[i];
  }
  hull.resize(count > 1 ? count - 1 : count);
  return hull;
}

// Where the lines through a, b and through c, d meet beyond b and c, if they do.
std::optional<Point> MeetingBeyond(Point a, Point b, Point c, Point d) {
  const double rx = b.x - a.x, ry = b.y - a.y, sx = c.x - d.x, sy = c.y - d.y;
  const double denominator = rx * sy - ry * sx;
  if (std::abs(denominator) < 1e-12) return std::nullopt;
  const double t = ((d.x - a.x) * sy - (d.y - a.y) * sx) / denominator;  // Along a to b.
  const double u = ((d.x - a.x) * ry - (d.y - a.y) * rx) / denominator;  // Along d to c.
  if (t < 1 || u < 1) return std::nullopt;
  return Point{a.x + rx * t, a.y + ry * t};
}

// Fewer corners for the polygon, each step taking away a side by extending its two neighbours until they meet, where
// that adds least, and without leaving the rectangle from (0, 0) to `most`.
std::vector<Point> WithFewerCorners(std::vector<Point> polygon, Point most) {
  while (polygon.size() > kMostCorners) {
    const std::size_t n = polygon.size();
    std::optional<std::size_t> cheapest;
    Point meeting;
    double leastAdded = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < n; ++i) {  // The side from corner i to the next.
      const Point a = polygon[(i + n - 1) % n], b = polygon[i], c = polygon[(i + 1) % n], d = polygon[(i + 2) % n];
      const std::optional<Point> p = MeetingBeyond(a, b, c, d);
      if (!p || p->x < 0 || p->y < 0 || p->x > most.x || p->y > most.y) continue;
      const double added = std::abs(Cross(b, *p, c)) / 2;
      if (added < leastAdded) leastAdded = added, cheapest = i, meeting = *p;
    }
    if (!cheapest) return {};
    polygon[*cheapest] = meeting;
    polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((*cheapest + 1) % n));
  }
  return polygon;
}

}  // namespace

std::vector<Piece> VisiblePieces(const Image& image, PixelRect area) {
  const int columns = (area.width + kCell - 1) / kCell, rows = (area.height + kCell - 1) / kCell;
  const Coverage coverage(image, area, [](const Pixel& pixel) { return pixel.a > 0; });
  std::vector<Band> bands;
  for (int row = 0; row < rows; ++row) {
    std::vector<Run> runs;
    for (int column = 0; column < columns; ++column) {
      const int x = column * kCell, y = row * kCell;
      if (!coverage.AnyIn(x - kMargin, y - kMargin, x + kCell + kMargin, y + kCell + kMargin, area)) continue;
      if (!runs.empty() && runs.back().end == column) {
        ++runs.back().end;
      } else {
        runs.push_back({column, column + 1});
      }
    }
    if (!runs.empty()) bands.push_back({row, row + 1, Coalesced(std::move(runs))});
  }

  // Neighbouring bands are joined where that draws nothing more, and then where it draws least, down to kMostPieces.
  while (bands.size() > 1) {
    std::size_t cheapest = 0;
    int leastCost = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
      const int cost = Merged(bands[i], bands[i + 1]).Cells() - bands[i].Cells() - bands[i + 1].Cells();
      if (cost < leastCost) leastCost = cost, cheapest = i;
    }
    if (leastCost > 0 && PieceCount(bands) <= kMostPieces) break;
    bands[cheapest] = Merged(bands[cheapest], bands[cheapest + 1]);
    bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(cheapest) + 1);
  }

  std::vector<Piece> pieces;
  double covered = 0;
  for (const Band& band : bands) {
    const int y0 = band.top * kCell, y1 = std::min(band.bottom * kCell, area.height);
    for (const Run& run : band.runs) {
      const int x0 = run.first * kCell, x1 = std::min(run.end * kCell, area.width);
      covered += static_cast<double>(x1 - x0) * (y1 - y0);
      pieces.push_back({static_cast<double>(x0) / area.width, 1 - static_cast<double>(y1) / area.height,
                        static_cast<double>(x1) / area.width, 1 - static_cast<double>(y0) / area.height});
    }
  }
  if (covered > kWorthIt * area.width * area.height) return {};
  return pieces;
}

std::vector<Point> Outline(const Image& image, PixelRect area) {
  // The corners of each row's span of what shows, widened for filtering, with y up.
  std::vector<Point> corners;
  const auto clamped = [&](double x, double y) {
    return Point{std::clamp(x, 0., static_cast<double>(area.width)),
                 std::clamp(y, 0., static_cast<double>(area.height))};
  };
  for (int y = 0; y < area.height; ++y) {
    int left = area.width, right = -1;
    for (int x = 0; x < area.width; ++x) {
      if (image.At(area.x + x, area.y + y).a == 0) continue;
      left = std::min(left, x);
      right = x;
    }
    if (right < 0) continue;
    const double up = area.height - y;
    for (const double x : {left - kMargin, right + 1 + kMargin})
      for (const double rowY : {up + kMargin, up - 1 - kMargin}) corners.push_back(clamped(x, rowY));
  }
  if (corners.empty()) return {};
  const Point most{static_cast<double>(area.width), static_cast<double>(area.height)};
  std::vector<Point> outline = WithFewerCorners(Hull(std::move(corners)), most);
  if (outline.size() < 3 || AreaOf(outline) > kOutlineWorthIt * area.width * area.height) return {};
  for (Point& corner : outline) corner = {corner.x / area.width, corner.y / area.height};
  return outline;
}

std::string OutlineCell(const std::vector<Point>& outline) {
  std::string cell;
  for (const Point& corner : outline) {
    if (!cell.empty()) cell += ';';
    cell += fmt::format("{:.5g},{:.5g}", corner.x, corner.y);
  }
  return cell;
}

std::string PiecesCell(const std::vector<Piece>& pieces) {
  std::string cell;
  for (const Piece& piece : pieces) {
    if (!cell.empty()) cell += ';';
    cell += fmt::format("{:.5g},{:.5g},{:.5g},{:.5g}", piece.left, piece.bottom, piece.right, piece.top);
  }
  return cell;
}

}  // namespace ember::baker
