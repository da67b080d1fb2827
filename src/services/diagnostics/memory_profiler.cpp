/*
 * Turns the host's memory figures into text in every frame and shows it in a label. `OnCreated`
 * builds the overlay, its content label and two buttons, and `OnFrame` relies on them being there.
 * A subclass can add to the text before it reaches the label.
 */
#include "services/diagnostics/memory_profiler.h"

#include <fmt/format.h>

#include "engine/base/resources.h"
#include "engine/host/device.h"
#include "engine/host/host.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label_widget.h"

namespace Tarvo {
namespace {

constexpr double BYTES_PER_MEGABYTE = 1 << 20;

std::string Line(std::string_view name, std::uint64_t bytes) {
    return fmt::format("{}: {:.1f} MB\n", name, static_cast<double>(bytes) / BYTES_PER_MEGABYTE);
}

// There is no collector, and the machine does not count graphics, sound and video apart.
std::string Describe(const MemoryUsage& usage) {
    // The `min` keeps the unsigned subtraction from wrapping: with 50 MB used and 40 MB reserved,
    // unused is 40 - 40 = 0.
    const std::uint64_t unused = usage.heapReserved - std::min(usage.heapUsed, usage.heapReserved);
    return Line("Total", usage.heapReserved) + Line("Allocated", usage.heapUsed) +
           Line("Unused", unused) + "\n" + Line("Heap Total", usage.heapReserved) +
           Line("Heap Used", usage.heapUsed) + "\n" + Line("System Used", usage.resident) + "\n";
}

}  // namespace

void MemoryProfiler::OnCreated() {
    overlay_ = object().AddChild("Overlay");
    lblContent_ = AddLabel("Content", posText);
    AddLabel("RES", posBtnResource).object().Add<Button>().onClick.Add(&ReleaseUnusedResources);
    AddLabel("GC", posBtnGC).object().Add<Button>().onClick.Add([] {
        Host::current().device().ReleaseFreeMemory();
    });
}

void MemoryProfiler::OnFrame() {
    content_ = Describe(Host::current().device().memoryUsage());
    // Runs before the label is set, so what a subclass appends is both displayed and part of
    // `content`.
    AppendCustomLog(content_);
    overlay_->SetActive(useImmediateOverlay);
    lblContent_->SetText(content_);
    if (!useImmediateOverlay) DrawGUI();
}

LabelWidget& MemoryProfiler::AddLabel(const std::string& text, const Rect& area) const {
    // The y is negated because areas count downwards: `posText` has its center at (90, 85), so its
    // label goes to (90, -85).
    auto& label =
        overlay_->AddChild(text, {area.center().x, -area.center().y, 0}).Add<LabelWidget>();
    label.size = area.size();
    label.wrap = false;
    label.SetText(text);
    return label;
}

}  // namespace Tarvo
