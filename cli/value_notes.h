// Notes on values that the module's own rules make inert in the frame
// drawn: a control a host hides for these values (by Mode, by a checkbox or
// popup, or at all times) set away from its default, and a Curvature the
// rules narrow into the Mode's range. Advice only: the frame is drawn as
// given, and the exit status does not change.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cli/frame_job.h"

// One line (without "note: ") for each such value of frame, a parameter
// array as job renders it. Whether the value changes the frame is found by
// rendering it both ways, so that a note never says a value does nothing
// when it does. Throws EffectError when the module fails a command.
std::vector<std::string> valueNotes(FrameJob& job, ParamArray& frame);

// Prints "note: ..." on standard error for each note of the frames given
// (frame number, parameters): once when all frames have it, otherwise
// with its frame's number. A module that fails its interface commands gets
// no notes: they are advice, and the frames stand as drawn.
void printValueNotes(FrameJob& job, std::vector<std::pair<int, ParamArray>>& frames);

// The same for the one frame of job's values.
void printValueNotes(FrameJob& job);
