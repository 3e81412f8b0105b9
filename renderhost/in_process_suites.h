// The host suites the module acquires when a front-end runs its commands in
// this process: the colour and "behind" transfer suites a render calls, and
// the four suites through which the interface rules hide and show controls.
#pragma once

#include <array>
#include <deque>
#include <functional>

#include "engine/drawn_box.h"
#include "engine/param_index.h"
#include "hostsupport/host_sdk.h"

// Makes the input layer's pixels inside box (frame pixels, within the
// frame) ready to be read; called from the rendering thread.
using LayerInBox = std::function<void(const PixelBox& box)>;

// What a render's host functions know of it: the render's effect reference
// points at it.
struct RenderSession {
    const LayerInBox* prepareLayer = nullptr;  // null: the layer is filled
};

// The hidden flag of each parameter position, as the compositing host would
// hold it on the effect's streams. A fresh effect shows everything.
using HiddenFlags = std::array<bool, veltrace::kParamCount>;

// What the interface rules reach during one command: the command's effect
// reference points at it, its effect handle is the record itself and each
// stream handle an entry of streams (which never moves while it grows).
struct ControlsSession {
    struct Stream {
        ControlsSession* session;
        int index;
    };
    HiddenFlags* hidden;
    std::deque<Stream> streams;
};

// The basic suite serving those six suites (every other name refused). Set
// up once at start-up and only read after; the input record takes it as a
// non-const pointer.
SPBasicSuite* inProcessBasicSuite();

// The utility callbacks a render calls: fill and the 8-bit pixel address.
PF_UtilCallbacks* inProcessUtilCallbacks();
