// The frei0r filter's parameters as data: which control each one sets, its
// frei0r type and name, and what its values 0 and 1 stand for. The filter
// converts values with it and `veltrace params` prints it, so the two
// cannot tell different stories.
//
// Parameter 0 is the preset (a path). Then every control but the group
// markers, the buttons and the input layer, in table order: checkboxes as
// booleans, sliders linearly from [0, 1] onto the slider's range, popups
// with [0, 1] split evenly over the choices, colours, and points as
// fractions of the frame. Last come Start X, Start Y, End X and End Y:
// doubles setting one coordinate of a point, for hosts that pass no
// positions (MLT). New parameters are only ever appended, as hosts such as
// ffmpeg set parameters by their position.
#pragma once

#include <string>
#include <vector>

enum class Frei0rType { kBool, kDouble, kColor, kPosition };

// Which coordinate of a point control a double sets.
enum class Frei0rAxis { kNone, kX, kY };

struct Frei0rParam {
    int index;         // the filter's parameter index, 1 and up
    int control;       // the control's position in the effect's parameter table
    Frei0rType type;
    Frei0rAxis axis;   // kX or kY for Start X, Start Y, End X, End Y
    std::string name;  // as the hosts show it
    // A slider's value at 0 and at 1 in the control's units (percent for
    // percent sliders); 0 for the other kinds.
    double atZero;
    double atOne;
    // What 0 and 1 stand for, in the control's units ("0 px", "Pipe", "on").
    std::string zeroMeans;
    std::string oneMeans;
    std::string explanation;  // the description the hosts show
};

// The filter's parameter 0.
inline constexpr int kFrei0rPresetParam = 0;
inline constexpr const char* kFrei0rPresetName = "preset";
inline constexpr const char* kFrei0rPresetExplanation =
    "path of a JSON preset of NAME: VALUE (as veltrace render --params reads), read when the path changes";

// Parameters 1 .. n of the filter, in order (element i has index i + 1).
const std::vector<Frei0rParam>& frei0rParams();

// "bool", "double", "color" or "position", as frei0r names the types.
const char* frei0rTypeName(Frei0rType type);
