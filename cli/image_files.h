// PNG files in and out, and output files that appear whole or not at all.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "renderhost/host_world.h"

// Writes path whole or not at all. The file written is the one path names
// after following symbolic links; an existing file keeps its mode (a new
// one gets 0666 less the umask). write(stream) fills a temporary file of a
// short name of its own in the same directory, which is renamed over the
// target once write returned and the data reached the file; otherwise, and
// when the run is interrupted, it is removed. write throws OutputError when
// its data does not reach the stream. An existing target that is not a
// regular file (a FIFO, a device) is written directly. Throws UsageError when
// path cannot be opened for writing as asked, OutputError when the data
// does not reach the file.
void writeFileAtomically(const std::string& path, const std::function<void(std::FILE*)>& write);

// Writes the world's pixels, exactly as the effect wrote them (straight
// alpha, PF_Pixel order alpha, red, green, blue), as an 8-bit RGBA PNG.
void writeWorldPng(const HostWorld& world, const std::string& path);

// The same PNG in memory.
std::vector<std::uint8_t> encodeWorldPng(const HostWorld& world);

// Reads a PNG as the samples it stores: 8-bit samples as they are, 16-bit
// ones scaled to 8 bits with rounding (v * 255 / 65535), grey repeated into
// red, green and blue, palette entries looked up, a tRNS colour as alpha 0,
// alpha 255 where the file has none; gAMA, cHRM, sRGB and iCCP are
// ignored. Throws UsageError when the file is not a PNG, is damaged or
// truncated, or is larger than 32767 pixels either way.
std::unique_ptr<HostWorld> readWorldPng(const std::string& path);
