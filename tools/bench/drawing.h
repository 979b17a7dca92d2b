// What frames cost to draw, on the real renderer in the host's offscreen context: without a GPU, Mesa's software
// rasteriser. A fight or the menu walk is played twice, which gives the same frames: first drawn small, which counts
// the draw calls and the area of every frame and picks the busiest; then at 1280x720, where each of those is timed.
#pragma once

#include "bench/report.h"

namespace ember::bench {

// fight_draw_calls_max and the layers of fill, in the fights until they are decided; frame_cost_x_fill, the costliest
// of the busiest frames of the fights, their popups and the menus, against one blended full-screen layer drawn over
// the same frame at the same moment.
void MeasureDrawing(Report& report);

}  // namespace ember::bench
