/*
 * Converts between the command line's text and the effect's parameters. A name resolves to an
 * index by matching it against each control's full group path or a tail of that path ending at a
 * '/'. A value is parsed into a ParamArray entry according to the control's kind, and
 * formatParamValue writes it back in the same syntax. One number grammar, parseNumber, underlies
 * every numeric read. Errors are thrown as UsageError and show the user's text through quoted,
 * which escapes control characters and bytes that are not UTF-8, and shortens long texts around
 * "...".
 */
#include "paramtext/param_names.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "controls/param_table.h"
#include "engine/param_points.h"
#include "paramtext/usage_error.h"

using veltrace::kParamCount;

namespace {


// Converts through unsigned char, as std::tolower requires, so bytes at 0x80 and above are not
// passed as negative values.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// A top-level control's full path is its display name alone; inside groups the names are joined by
// '/', outermost first.
std::string fullPath(int index) {
    const std::string group = paramGroupPath(index);
    return group.empty() ? paramDisplayName(index) : group + "/" + paramDisplayName(index);
}

// Does path end with tail at a '/' boundary (case-insensitive)? A space of
// tail also stands for a '/' of path: a name read without its groups
// ("Stroke Width") also names what a user who does not know the groups
// means by it (Stroke/Width), so that it is ambiguous, not silently the
// other control (Handles/Stroke Width).
bool endsWithSegments(const std::string& path, const std::string& tail) {
    const std::string p = lower(path);
    const std::string t = lower(tail);
    // An empty tail would match every path, so it names nothing.
    if (t.empty() || t.size() > p.size()) return false;
    const std::size_t from = p.size() - t.size();
    for (std::size_t k = 0; k < t.size(); ++k) {
        // Only a space of tail may stand for a '/' of path, not the reverse: "Stroke Width"
        // matches the path Style/Stroke/Width, but the tail "Stroke/Width" does not match a path
        // ending in "Stroke Width".
        if (p[from + k] != t[k] && !(t[k] == ' ' && p[from + k] == '/')) return false;
    }
    // The match must begin at a segment start: "Width" names .../Width, but "idth" names nothing.
    return from == 0 || p[from - 1] == '/';
}

// The parameters text names: the one whose full path it is, or every one
// with a tail it names.
std::vector<int> namedParams(const std::string& name) {
    std::vector<int> matches;
    // Group ends are skipped because their names are empty. An exact full-path match returns at
    // once, so a path that is also a tail of other paths, such as the top-level End, names only
    // its own control.
    for (int i = 1; i < kParamCount; ++i) {
        if (paramSpec(i).kind == PF_Param_GROUP_END) continue;
        if (lower(fullPath(i)) == lower(name)) return {i};
        if (endsWithSegments(fullPath(i), name)) matches.push_back(i);
    }
    return matches;
}

std::string trimmed(const std::string& s) {
    // Strips spaces and tabs only; a text of nothing else becomes empty.
    const auto begin = s.find_first_not_of(" \t");
    if (begin == std::string::npos) return "";
    return s.substr(begin, s.find_last_not_of(" \t") - begin + 1);
}

std::vector<std::string> split(const std::string& s, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(trimmed(part));
    // getline yields no field after a trailing separator, so one is added back: "a,b," gives three
    // parts, "," gives two, and "" gives none.
    if (!s.empty() && s.back() == separator) parts.emplace_back();
    return parts;
}

[[noreturn]] void badValue(int index, const std::string& text, const std::string& expected) {
    // The parameter is named by paramSpelling, a spelling resolveParamName reads back as this one
    // index.
    throw UsageError("bad value " + quoted(text) + " for " + paramSpelling(index) + ": expected " + expected);
}

// Every parameter's full name ("Trim Paths/Multi-Line Params/Order Modifier") is
// far shorter: a longer text names none, and is not compared with each.
constexpr std::size_t kLongestUsefulName = 200;

// One character of a text as a message shows it.
struct MessageUnit {
    std::string shown;  // the character itself, or its escape
    std::size_t bytes;  // how many bytes of the text it stands for
    // A multi-byte UTF-8 character counts as one column and an escape as its full length, so the
    // byte 0x07 shown as \x07 counts as four.
    std::size_t width() const { return static_cast<unsigned char>(shown[0]) >= 0x80 ? 1 : shown.size(); }
};

// The length of the valid UTF-8 sequence at text[i] (1 to 4), or 0.
std::size_t utf8SequenceAt(const std::string& text, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    // Leads 0x80 to 0xC1 are continuation bytes or would start overlong two-byte forms, and leads
    // past 0xF4 would exceed U+10FFFF, so all of them get length 0.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    // A sequence cut short by the end of text is invalid rather than read past the end.
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((at(k) & 0xC0) != 0x80) return 0;
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && at(1) < 0xA0) || (lead == 0xED && at(1) >= 0xA0)) return 0;
    if ((lead == 0xF0 && at(1) < 0x90) || (lead == 0xF4 && at(1) >= 0x90)) return 0;
    return length;
}

MessageUnit messageUnitAt(const std::string& text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Quotes and backslashes are escaped, so a shown text never ends its double quotes early.
    if (byte == '"' || byte == '\\') return {std::string("\\") + char(byte), 1};
    if (byte == '\n') return {"\\n", 1};
    if (byte == '\t') return {"\\t", 1};
    // Other control characters and bytes that are not UTF-8: as \xNN.
    const std::size_t length = byte < 0x20 || byte == 0x7F ? 0 : utf8SequenceAt(text, i);
    if (length > 0) return {text.substr(i, length), length};
    // Eight bytes hold the four characters of \xNN and the terminator. A bad byte consumes only
    // itself, so 0xC3 followed by 'A' shows as \xc3 and then A.
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02x", byte);
    return {escape, 1};
}

}  // namespace

bool parseNumber(const std::string& text, double* value) {
    const std::string t = trimmed(text);
    if (t.empty()) return false;
    // from_chars accepts a leading '-' but not '+', so one '+' is skipped, unless it is the whole
    // text or is followed by '-', which leaves "+-1" to fail.
    const char* first = t.data() + (t[0] == '+' && t.size() > 1 && t[1] != '-' ? 1 : 0);
    // Decimal only: from_chars reads no hexadecimal in its general format,
    // and "inf" and "nan" are refused as not finite.
    const auto [end, ec] = std::from_chars(first, t.data() + t.size(), *value, std::chars_format::general);
    // The whole trimmed text must be consumed, so "1x" fails; "1e999" fails because from_chars
    // reports result_out_of_range.
    return ec == std::errc() && end == t.data() + t.size() && std::isfinite(*value);
}

bool isValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceAt(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

int parseWholeOption(const std::string& option, const std::string& text, int min, int max) {
    double v = 0;
    // The bounds and the wholeness are checked on the double before the cast, so "3.0" and "3e0"
    // read as 3, while "3.5" and out-of-range values never reach static_cast<int>.
    if (!parseNumber(text, &v) || v != std::floor(v) || v < min || v > max) {
        throw UsageError("bad value " + quoted(text) + " for " + option + ": expected a whole number from " +
                       std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<int>(v);
}

double parseNumberOption(const std::string& option, const std::string& text, double min, double max) {
    double v = 0;
    if (!parseNumber(text, &v) || v < min || v > max) {
        throw UsageError("bad value " + quoted(text) + " for " + option + ": expected a number from " +
                       formatNumber(min) + " to " + formatNumber(max));
    }
    return v;
}

std::string quoted(const std::string& text) {
    std::string result(1, '"');
    result += shortened(text, 60);
    result += '"';
    return result;
}

std::string shortened(const std::string& text, std::size_t most) {
    // For most = 60: kHead = 30 and kTail = 27, leaving room for the three dots, so a shortened
    // text is exactly 60 columns; most = 8 gives 4 and 1.
    const std::size_t kMost = std::max<std::size_t>(most, 8);
    const std::size_t kHead = kMost / 2;
    const std::size_t kTail = kMost - kHead - 3;  // after "..."
    // A unit takes at most four bytes and shows at least one character, so
    // only the two ends of a long text are looked at.
    std::vector<MessageUnit> head;
    std::size_t width = 0;
    std::size_t i = 0;
    // Stops once the width passes kMost, so at most kMost + 1 units are built, however long the
    // text.
    while (i < text.size() && width <= kMost) {
        head.push_back(messageUnitAt(text, i));
        width += head.back().width();
        i += head.back().bytes;
    }
    std::string shown;
    // The text ended within kMost columns, so it is shown whole.
    if (i == text.size() && width <= kMost) {
        for (const MessageUnit& u : head) shown += u.shown;
        return shown;
    }
    width = 0;
    for (const MessageUnit& u : head) {
        // A unit that would cross kHead is dropped whole, so an escape or a UTF-8 character is
        // never cut in two.
        if (width + u.width() > kHead) break;
        width += u.width();
        shown += u.shown;
    }
    // Each unit covers at most four bytes and at least one column, so the last 4 * kTail bytes
    // yield at least kTail columns. A start inside a UTF-8 sequence steps back over up to three
    // continuation bytes to its lead.
    std::size_t from = text.size() > 4 * kTail ? text.size() - 4 * kTail : 0;
    for (int k = 0; k < 3 && from > 0 && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80; ++k) --from;
    std::vector<MessageUnit> tail;
    for (std::size_t j = from; j < text.size(); j += tail.back().bytes) tail.push_back(messageUnitAt(text, j));
    std::string end;
    width = 0;
    // Takes units from the end backwards while they fit kTail columns. Example with most = 8 and
    // "abcdefghij": the head is "abcd", the scan starts at byte 6, and only "j" fits, giving
    // "abcd...j".
    for (auto u = tail.rbegin(); u != tail.rend() && width + u->width() <= kTail; ++u) {
        width += u->width();
        end.insert(0, u->shown);
    }
    return shown + "..." + end;
}

std::string paramGroupPath(int index) {
    std::string path;
    // Climbs enclosingGroup until it yields 0, prepending each group's name, so the outermost
    // group comes first.
    for (int group = enclosingGroup(index); group != 0; group = enclosingGroup(group)) {
        path = paramDisplayName(group) + (path.empty() ? "" : "/") + path;
    }
    return path;
}

std::string paramDisplayName(int index) {
    const std::string name = paramName(paramSpec(index));
    // A group end keeps its empty name; other unnamed controls fall back to their extra text, such
    // as a button's label.
    if (!name.empty() || paramSpec(index).kind == PF_Param_GROUP_END) return name;
    return paramExtraText(paramSpec(index));
}

std::string paramSpelling(int index) {
    const std::string path = fullPath(index);
    std::vector<std::string> segments = split(path, '/');
    // Tries tails of the full path from the last segment outward, returning the first that
    // namedParams resolves to this index alone. A unique name is spelled bare, while a repeated
    // one gains groups until it is unique.
    for (std::size_t keep = 1; keep <= segments.size(); ++keep) {
        std::string tail;
        for (std::size_t k = segments.size() - keep; k < segments.size(); ++k) tail += (tail.empty() ? "" : "/") + segments[k];
        if (namedParams(tail) == std::vector<int>{index}) return tail;
    }
    return path;
}

const char* paramKindName(PF_ParamType kind) {
    switch (kind) {
        case PF_Param_LAYER: return "layer";
        case PF_Param_CHECKBOX: return "checkbox";
        case PF_Param_COLOR: return "color";
        case PF_Param_POINT: return "point";
        case PF_Param_POPUP: return "popup";
        case PF_Param_FLOAT_SLIDER: return "slider";
        case PF_Param_GROUP_START: return "group";
        case PF_Param_GROUP_END: return "group end";
        case PF_Param_BUTTON: return "button";
        default: return "unknown";
    }
}

int resolveParamName(const std::string& text) {
    double number = 0;
    // Any text that parses as a number is taken as an index, never as a name, so "0" or "3.5" is
    // an error rather than a name lookup.
    if (parseNumber(text, &number)) {
        if (number == std::floor(number) && number >= 1 && number < double{kParamCount}) return static_cast<int>(number);
        throw UsageError("no parameter with index " + quoted(trimmed(text)) + " (1 .. " + std::to_string(kParamCount - 1) +
                       ")");
    }
    const std::string name = trimmed(text);
    if (name.size() > kLongestUsefulName) {
        throw UsageError("unknown parameter " + quoted(name) + "; run 'veltrace params' for the list");
    }
    const std::vector<int> matches = namedParams(name);
    if (matches.size() == 1) return matches[0];
    std::string message;
    if (matches.empty()) {
        message = "unknown parameter " + quoted(name) + "; run 'veltrace params' for the list";
    } else {
        message = "ambiguous parameter " + quoted(name) + "; say one of:";
        // Each candidate is listed by its unique spelling, which resolveParamName would accept as
        // given.
        for (int i : matches) message += " \"" + paramSpelling(i) + "\"";
    }
    throw UsageError(message);
}

void setParamValue(ParamArray& params, int index, const std::string& text) {
    PF_ParamDef& def = params[index];
    const std::string t = trimmed(text);
    switch (def.param_type) {
        case PF_Param_FLOAT_SLIDER: {
            double v = 0;
            const PF_FloatSliderDef& s = def.u.fs_d;
            // Bounds come from the control's valid_min and valid_max, and the value is stored as
            // written, unconverted.
            if (!parseNumber(t, &v) || v < s.valid_min || v > s.valid_max) {
                badValue(index, text, "a number from " + formatNumber(s.valid_min) + " to " + formatNumber(s.valid_max));
            }
            def.u.fs_d.value = v;
            return;
        }
        case PF_Param_POPUP: {
            // namesptr holds the choices separated by '|'. split trims the blanks around each
            // choice before the comparison below.
            const std::vector<std::string> choices = split(def.u.pd.u.namesptr, '|');
            double v = 0;
            // Position is tried before the names. With choices Line|Arc|Pipe, "2" and "arc" both
            // set 2, while "0" and "4" fall through to name matching and fail.
            if (parseNumber(t, &v) && v == std::floor(v) && v >= 1 && v <= double(choices.size())) {
                def.u.pd.value = static_cast<PF_ParamValue>(v);
                return;
            }
            for (std::size_t k = 0; k < choices.size(); ++k) {
                if (lower(choices[k]) == lower(t)) {
                    def.u.pd.value = static_cast<PF_ParamValue>(k + 1);
                    return;
                }
            }
            // badValue never returns, so this case does not fall through to the checkbox case.
            badValue(index, text, "one of " + std::string(def.u.pd.u.namesptr) + " or 1 .. " + std::to_string(choices.size()));
        }
        case PF_Param_CHECKBOX: {
            const std::string v = lower(t);
            double number = -1;
            // Numbers as JSON writes them too: 1, 1.0, 0e0.
            const bool numeric = parseNumber(t, &number);
            // number is compared only when the text is numeric, so "yes" reaches the error instead
            // of matching.
            if (v == "on" || v == "true" || (numeric && number == 1)) {
                def.u.bd.value = 1;
            } else if (v == "off" || v == "false" || (numeric && number == 0)) {
                def.u.bd.value = 0;
            } else {
                badValue(index, text, "on, off, true, false, 1 or 0");
            }
            return;
        }
        case PF_Param_COLOR: {
            const auto rgb = parseColour(t);
            if (!rgb) badValue(index, text, "#rrggbb, #rrggbbff or r,g,b with each 0 .. 255");
            // PF_Pixel lists alpha first, so this stores an opaque colour whose red, green and
            // blue come from the text.
            def.u.cd.value = PF_Pixel{255, (*rgb)[0], (*rgb)[1], (*rgb)[2]};
            return;
        }
        case PF_Param_POINT: {
            const std::vector<std::string> parts = split(t, ',');
            double x = 0, y = 0;
            // 16.16 fixed point holds -32768 .. 32767.
            const auto inRange = [](double v) { return v > -32768.0 && v < 32768.0; };
            // The bounds are open, so both -32768 and 32768 are refused.
            if (parts.size() != 2 || !parseNumber(parts[0], &x) || !parseNumber(parts[1], &y) || !inRange(x) ||
                !inRange(y)) {
                badValue(index, text, "x,y in layer pixels");
            }
            params.setPoint(index, x, y);
            return;
        }
        default:
            // Buttons, groups, group ends, the layer and any other kind end here.
            throw UsageError(paramSpelling(index) + " is a " + paramKindName(def.param_type) + " and has no value to set");
    }
}

std::string formatParamValue(const PF_ParamDef& def) {
    switch (def.param_type) {
        case PF_Param_FLOAT_SLIDER: return formatNumber(def.u.fs_d.value);
        case PF_Param_POPUP: {
            const std::vector<std::string> choices = split(def.u.pd.u.namesptr, '|');
            const int v = def.u.pd.value;
            // A popup value outside its choices prints as its bare number.
            return v >= 1 && v <= int(choices.size()) ? choices[std::size_t(v - 1)] : std::to_string(v);
        }
        case PF_Param_CHECKBOX: return (def.u.bd.value & 0xFF) ? "on" : "off";
        case PF_Param_COLOR: {
            char buffer[16];
            const PF_Pixel& c = def.u.cd.value;
            std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", c.red, c.green, c.blue, c.alpha);
            return buffer;
        }
        case PF_Param_POINT:
            return formatNumber(fixedToDouble(def.u.td.x_value)) + "," +
                   formatNumber(fixedToDouble(def.u.td.y_value));
        default: return "";
    }
}

std::string formatNumber(double v) {
    char buffer[32];
    // 32 bytes exceed the longest shortest-form text of any double, so the conversion does not run
    // out of room.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

std::optional<std::array<A_u_char, 3>> parseColour(const std::string& text) {
    const std::string t = trimmed(text);
    unsigned hex[4] = {0, 0, 0, 0xFF};
    // #rrggbbaa as formatParamValue prints it; a colour control has no
    // alpha, so only an opaque one reads back.
    if ((t.size() == 7 || t.size() == 9) && t[0] == '#' &&
        t.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos &&
        std::sscanf(t.c_str() + 1, "%2x%2x%2x%2x", &hex[0], &hex[1], &hex[2], &hex[3]) == int(t.size() - 1) / 2 &&
        hex[3] == 0xFF) {
        return std::array<A_u_char, 3>{A_u_char(hex[0]), A_u_char(hex[1]), A_u_char(hex[2])};
    }
    // Otherwise the text must be r,g,b: three whole numbers from 0 to 255 as parseNumber reads
    // them, so "255.0" is accepted and "12.5" is not.
    const std::vector<std::string> parts = split(t, ',');
    if (parts.size() != 3) return std::nullopt;
    std::array<A_u_char, 3> rgb{};
    for (std::size_t k = 0; k < 3; ++k) {
        double c = 0;
        if (!parseNumber(parts[k], &c) || c != std::floor(c) || c < 0 || c > 255) return std::nullopt;
        rgb[k] = static_cast<A_u_char>(c);
    }
    return rgb;
}

std::pair<std::string, std::string> splitAssignment(const std::string& text) {
    const auto at = text.find('=');
    if (at == std::string::npos) throw UsageError("expected NAME=VALUE, got " + quoted(text));
    // Splits at the first '=', so "a=b=c" gives the name "a" and the value "b=c"; neither part is
    // trimmed here.
    return {text.substr(0, at), text.substr(at + 1)};
}
