// One applied filter: its parameter values, which frei0r's set and get
// calls read and write, and its frame updates. Every update draws from a
// copy of the values taken when it starts, into buffers no other update
// holds at the same time, so a host may update one instance from several
// threads at once (MLT does, one slice of rows each).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "frei0r/filter_params.h"
#include "frei0r/frame_render.h"
#include "paramtext/preset_file.h"
#include "renderhost/param_array.h"

class FilterInstance {
public:
    // An instance drawing frames of width x height pixels (each 1 to
    // 32767), every control at its default but "Composite Over Original",
    // which is on: a filter draws over the clip it is applied to.
    FilterInstance(int width, int height);
    FilterInstance(const FilterInstance&) = delete;
    FilterInstance& operator=(const FilterInstance&) = delete;

    // The preset at path (null or empty: none) is read when path differs
    // from the one set before, and applied over the current values, all or
    // nothing: one that cannot be read or used leaves every value as it was
    // and says why in one line on standard error, once.
    void setPreset(const char* path);
    // The path set last; valid until the next setPreset.
    const char* preset() const { return preset_.c_str(); }

    // Sets the filter's parameter param (1 ..) from the frei0r value at raw.
    void set(const Frei0rParam& param, f0r_param_t raw);
    // Writes the parameter's value to raw: the value set last, or the one
    // that stands for the control's value when a preset or another
    // parameter of the same control has changed it since.
    void get(const Frei0rParam& param, f0r_param_t raw);

    // Draws the frame for the values as they are now into out (in may be
    // null); see renderFilterFrame. Safe to call from several threads at
    // once; the first time that happens, one line on standard error says
    // that a frame cut into slices is not drawn right.
    void update(const std::uint32_t* in, std::uint32_t* out);

private:
    std::unique_ptr<FrameBuffers> takeBuffers();
    void loadPreset(const std::string& path);
    void refreshValues();

    const int width_;
    const int height_;
    std::mutex mutex_;  // guards everything below but the two atomics
    std::unique_ptr<ParamArray> params_;  // points in pixels of frame_
    FrameSize frame_ = kDefaultPresetFrame;  // the frame the values are made for
    std::string preset_;
    std::vector<FilterValue> values_;  // one per parameter, for get
    std::vector<std::unique_ptr<FrameBuffers>> spareBuffers_;
    std::atomic<int> updating_{0};
    std::atomic<bool> toldConcurrent_{false};
};
