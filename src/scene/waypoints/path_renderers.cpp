/*
 * Copies the points of a path or an ellipse into the object's line renderer once, on creation, so
 * later changes to the shape do not reach the line from here.
 */
#include "scene/waypoints/path_renderers.h"

#include "engine/base/log.h"
#include "engine/draw/renderers/line_renderer.h"
#include "scene/waypoints/path.h"
#include "scene/waypoints/waypoint_kinds.h"

namespace Tarvo::Waypoints {
namespace {

constexpr int LINE_SORTING_ORDER = 10;

// The member pointer says which points to fetch, so both renderers share one body.
template <class Source>
void ShowLine(const SceneObject& object, std::vector<Vec3> (Source::*points)() const) {
    const Source* source = object.Get<Source>();
    auto* line = object.Get<LineRenderer>();
    if (!source || !line) {
        return Log::Error("\"{}\" lacks a line renderer or the shape for it", object.name());
    }
    line->sortingOrder = LINE_SORTING_ORDER;
    line->points = (source->*points)();
}

}  // namespace

void PathRenderer::OnCreated() {
    ShowLine(object(), &Path::GetPoints);
}

void RandomWaypointRenderer::OnCreated() {
    ShowLine(object(), &RandomWaypoint::GetEllipsePoints);
}

}  // namespace Tarvo::Waypoints
