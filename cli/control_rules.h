// What the module's own interface rules make of a set of values: which
// controls a host hides, and why, and the range they give Curvature. The
// rules are learned by sending the module its interface-update and
// user-changed-parameter commands in a host of their own, so this tool
// holds no copy of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modulehost/effect_instance.h"
#include "modulehost/module_host.h"
#include "renderhost/param_array.h"

struct HiddenControl {
    int index;         // the control (a group's members are listed each)
    int hiddenAs;      // the index the rules hide: index itself, or its group
    std::string when;  // "at all times", "in Pipe mode", "while Symmetrical is off"
};

struct RulesInForce {
    std::vector<HiddenControl> hidden;  // in index order
    PF_FloatSliderDef curvature;        // Curvature's definition as the rules leave it
};

class ControlRules {
public:
    // Loads the module (the one every command loads) into a host of its
    // own. Throws std::runtime_error when it does not load, EffectError
    // when its setup fails.
    ControlRules();

    // The state a host shows for values once the user has set each
    // supervised control (Mode, the checkboxes and popups that show or hide
    // others) to its value: the interface update, then for each of them the
    // user-changed command and another interface update. Only the values of
    // values are read. Throws EffectError when a command fails.
    RulesInForce inForce(const ParamArray& values);

private:
    // The controls hidden after that sequence with only the supervised
    // controls changed listed; *curvature (when given) as it leaves it.
    std::vector<int> hiddenAfter(const ParamArray& values, const std::vector<int>& changed,
                                 PF_FloatSliderDef* curvature = nullptr);

    ModuleHost host_;
    std::unique_ptr<EffectInstance> effect_;
};
