// What each control does, in one line of plain text: the parameter
// reference of the README and of 'veltrace params --markdown' is made from
// these lines and the parameter table.
#pragma once

// The description of the parameter at index (1 .. 62); "" for group
// starts and ends, which hold no value.
const char* paramDescription(int index);
