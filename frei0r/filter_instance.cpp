/*
 * Keeps one filter's control values in a ParamArray whose points are in pixels of frame_, beside
 * values_, the frei0r value each parameter reports. set and loadPreset change params_ under mutex_
 * and then recompute the affected entries of values_, which get only reads. update copies params_
 * and takes spare buffers under the lock, then renders with no lock held, so set and get wait only
 * for that copy.
 */
#include "frei0r/filter_instance.h"

#include <cstdio>
#include <exception>

#include "engine/param_index.h"
#include "renderhost/host_world.h"

namespace {

// Counts the updates running on one instance for as long as one lasts.
class RunningUpdate {
public:
    // fetch_add returns the count before this update joined, so others_ is the number of updates
    // already running.
    explicit RunningUpdate(std::atomic<int>& count) : count_(count), others_(count.fetch_add(1)) {}
    ~RunningUpdate() { count_.fetch_sub(1); }
    RunningUpdate(const RunningUpdate&) = delete;
    RunningUpdate& operator=(const RunningUpdate&) = delete;
    bool concurrent() const { return others_ > 0; }

private:
    std::atomic<int>& count_;
    int others_;
};

}  // namespace

FilterInstance::FilterInstance(int width, int height) : width_(width), height_(height) {
    const auto registered = defaultDefinitions();
    params_ = std::make_unique<ParamArray>(registered, worldOf(nullptr, frame_.width, frame_.height, frame_.width * 4));
    (*params_)[veltrace::kCompositeOverOriginal].u.bd.value = 1;
    // frei0r index i is entry i - 1 of values_.
    values_.resize(frei0rParams().size());
    refreshValues();
}

void FilterInstance::refreshValues() {
    for (const Frei0rParam& param : frei0rParams()) {
        values_[std::size_t(param.index - 1)] = filterValueOf(param, *params_, frame_);
    }
}

void FilterInstance::setPreset(const char* path) {
    const std::lock_guard lock(mutex_);
    const std::string text = path ? path : "";
    // Hosts pass the path again with every frame: the file is read only
    // when it changes, and a bad one is reported once.
    if (text == preset_) return;
    // Stored before loading, so a file that fails is not read again, and its error is not printed
    // again, until the path changes.
    preset_ = text;
    if (!text.empty()) loadPreset(text);
}

void FilterInstance::loadPreset(const std::string& path) {
    try {
        const Preset preset = readPresetFile(path);
        const FrameSize frame = preset.frame.value_or(kDefaultPresetFrame);
        // All changes go to a copy that replaces params_ only once applyPreset succeeds; a throw
        // leaves params_ and frame_ as they were and skips refreshValues.
        auto loaded = std::make_unique<ParamArray>(*params_);
        // Points the preset does not set keep their place in the picture.
        loaded->scalePoints(double(frame.width) / frame_.width, double(frame.height) / frame_.height);
        applyPreset(*loaded, preset);
        params_ = std::move(loaded);
        frame_ = frame;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veltrace: %s\n", e.what());
        return;
    }
    refreshValues();
}

void FilterInstance::set(const Frei0rParam& param, f0r_param_t raw) {
    // Reading and clamping use only the arguments, so they run before the lock is taken.
    const FilterValue value = clampFilterValue(param, readFilterValue(param, raw));
    const std::lock_guard lock(mutex_);
    applyFilterValue(param, value, *params_, frame_);
    // Start and Start X, say, set one control: the others that read it
    // answer its new value.
    for (const Frei0rParam& other : frei0rParams()) {
        if (other.control == param.control) values_[std::size_t(other.index - 1)] = filterValueOf(other, *params_, frame_);
    }
    // The loop also rewrote this parameter from the control, which for a popup gives the middle of
    // its choice; storing value afterwards makes get return what was set: 0.3, not 0.375, for four
    // choices.
    values_[std::size_t(param.index - 1)] = value;
}

void FilterInstance::get(const Frei0rParam& param, f0r_param_t raw) {
    const std::lock_guard lock(mutex_);
    writeFilterValue(param, values_[std::size_t(param.index - 1)], raw);
}

std::unique_ptr<FrameBuffers> FilterInstance::takeBuffers() {
    // Called with mutex_ held; the pool grows only to the most updates that have run at once.
    if (spareBuffers_.empty()) return std::make_unique<FrameBuffers>();
    auto buffers = std::move(spareBuffers_.back());
    spareBuffers_.pop_back();
    return buffers;
}

void FilterInstance::update(const std::uint32_t* in, std::uint32_t* out) {
    const RunningUpdate running(updating_);
    // exchange returns the old flag, so only the first concurrent update prints.
    if (running.concurrent() && !toldConcurrent_.exchange(true)) {
        std::fprintf(stderr,
                     "veltrace: the filter is updated from several threads at once, as MLT does for a frame cut "
                     "into slices (threads property): each slice is drawn as a whole frame; leave threads unset\n");
    }
    std::unique_ptr<ParamArray> params;
    std::unique_ptr<FrameBuffers> buffers;
    FrameSize frame{};
    {
        const std::lock_guard lock(mutex_);
        // A copy, because renderFilterFrame scales its points in place, which would compound from
        // frame to frame, and set may change params_ while the render runs.
        params = std::make_unique<ParamArray>(*params_);
        frame = frame_;
        buffers = takeBuffers();
    }
    renderFilterFrame(*params, frame, *buffers, width_, height_, in, out);
    const std::lock_guard lock(mutex_);
    spareBuffers_.push_back(std::move(buffers));
}
