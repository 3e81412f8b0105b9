/*
 * Finds values that the control rules make inert in a frame, tests each one by rendering the frame
 * twice and comparing pixels, and words a note for it. The values are hidden controls set away
 * from their defaults, and a Curvature that differs from the one the rules hold. valueNotes builds
 * the notes for one parameter array. printValueNotes gathers the notes of every frame before it
 * prints anything, so it can tell which notes all frames share.
 */
#include "cli/value_notes.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "cli/control_rules.h"
#include "engine/param_index.h"
#include "paramtext/param_names.h"

namespace {

// Whether frame draws the same with the value of index replaced by that of
// other.
bool drawsTheSame(FrameJob& job, ParamArray& frame, int index, const PF_ParamDef& other) {
    // The copy leaves frame untouched, so the two renders differ only in the union of this one
    // entry.
    ParamArray changed(frame);
    changed[index].u = other.u;
    auto a = job.effect().newOutput();
    auto b = job.effect().newOutput();
    // Each render goes to its own new output. A failed command on either side gives false, and the
    // note then says the value changes the frame.
    const PF_Err errA = job.effect().renderCommand(*a, frame);
    const PF_Err errB = job.effect().renderCommand(*b, changed);
    return errA == PF_Err_NONE && errB == PF_Err_NONE && a->samePixels(*b);
}

std::string assignment(int index, const PF_ParamDef& def) { return paramSpelling(index) + "=" + formatParamValue(def); }

}  // namespace

std::vector<std::string> valueNotes(FrameJob& job, ParamArray& frame) {
    ControlRules rules;
    // The rules are taken from this frame's own values: which controls are hidden, and the
    // Curvature slider the rules keep.
    const RulesInForce state = rules.inForce(frame);
    const auto defaults = defaultDefinitions();
    std::vector<std::string> notes;
    for (const HiddenControl& h : state.hidden) {
        const PF_ParamDef& given = frame[h.index];
        // defaults starts at parameter 1, so parameter 5 reads defaults[4].
        const PF_ParamDef& dflt = defaults[std::size_t(h.index - 1)];
        const std::string value = formatParamValue(given);
        // Equality is judged on the formatted text, so a value with no text form, or one that
        // prints like the default, gets no note.
        if (value.empty() || value == formatParamValue(dflt)) continue;
        // When hiddenAs is another index, the control is hidden with that whole group, and the
        // note names the group.
        const std::string what = h.hiddenAs == h.index ? "it" : "the " + paramDisplayName(h.hiddenAs) + " group";
        notes.push_back(drawsTheSame(job, frame, h.index, dflt)
                            ? assignment(h.index, given) + " changes nothing: the effect hides " + what + " " + h.when
                            : assignment(h.index, given) + " changes the frame, though the effect hides " + what +
                                  " " + h.when);
    }
    const int curvature = veltrace::kCurvature;
    // The check is exact: any difference from the value the rules keep gives a note. kept is the
    // frame's definition with the rules' slider swapped in.
    if (frame[curvature].u.fs_d.value != state.curvature.value) {
        PF_ParamDef kept = frame[curvature];
        kept.u.fs_d = state.curvature;
        const std::string range = formatNumber(state.curvature.valid_min) + " .. " + formatNumber(state.curvature.valid_max);
        const std::string mode = formatParamValue(frame[veltrace::kMode]);
        notes.push_back(drawsTheSame(job, frame, curvature, kept)
                            ? assignment(curvature, frame[curvature]) + " draws as " + formatNumber(kept.u.fs_d.value) +
                                  ": in " + mode + " mode the effect limits Curvature to " + range
                            : assignment(curvature, frame[curvature]) + " is outside " + range +
                                  ", the range the effect gives Curvature in " + mode + " mode");
    }
    return notes;
}

void printValueNotes(FrameJob& job, std::vector<std::pair<int, ParamArray>>& frames) {
    std::vector<std::vector<std::string>> notes;
    // Any exception, such as EffectError from a render, drops every note, including those of
    // frames already done.
    try {
        for (auto& [number, params] : frames) notes.push_back(valueNotes(job, params));
    } catch (const std::exception&) {
        return;
    }
    std::vector<std::string> printed;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        for (const std::string& note : notes[k]) {
            // A note is common when every frame's list holds it. For example, if frames 3 and 7
            // both have X and only frame 7 has Y, the output is "note: X" and "note: frame 7: Y".
            const bool everyFrame = std::all_of(notes.begin(), notes.end(), [&](const std::vector<std::string>& n) {
                return std::find(n.begin(), n.end(), note) != n.end();
            });
            const std::string line = everyFrame ? note : "frame " + std::to_string(frames[k].first) + ": " + note;
            // A common note is met once for each frame, but printed holds it after its first
            // print.
            if (std::find(printed.begin(), printed.end(), line) != printed.end()) continue;
            printed.push_back(line);
            std::fprintf(stderr, "note: %s\n", line.c_str());
        }
    }
}

// A single frame numbered 0 holds job's own values. With one frame, every note is common, so none
// carries a frame number.
void printValueNotes(FrameJob& job) {
    std::vector<std::pair<int, ParamArray>> frames;
    frames.emplace_back(0, job.frameParams({}));
    printValueNotes(job, frames);
}
