// veltrace: renders frames of the effect from the command line, driving the
// built module through the test host as a compositing host would.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "cli/controls_commands.h"
#include "cli/frame_job.h"
#include "cli/frei0r_listing.h"
#include "cli/image_files.h"
#include "cli/output_error.h"
#include "cli/output_files.h"
#include "cli/param_reference.h"
#include "cli/sequence.h"
#include "cli/value_notes.h"
#include "controls/param_table.h"
#include "paramtext/ofx_identifiers.h"
#include "paramtext/param_names.h"
#include "paramtext/usage_error.h"
#include "resources/effect_identity.h"

namespace {

// commandList and unknownCommand both read this array, so a new command must also be added here.
const char* const kCommands[] = {"render", "paths", "params", "ui", "create-nulls", "bench"};

// "render, paths, ... or bench".
std::string commandList() {
    std::string list;
    for (const char* command : kCommands) {
        // std::end(kCommands)[-1] is the last entry. The pointer comparison puts " or " before it:
        // "render, paths, params, ui, create-nulls or bench".
        if (!list.empty()) list += command == std::end(kCommands)[-1] ? " or " : ", ";
        list += command;
    }
    return list;
}

// The numeric options as typed: read with the one number grammar of
// --set (parseNumber) once the command line is parsed.
struct FrameOptionTexts {
    // An empty text means the option was not given, since refuseEmptyValues rejects a value that
    // was given but empty.
    std::string width, height, downsample;
};

void addValueOptions(CLI::App* command, FrameOptions& options) {
    // The assignments are kept as text and applied by FrameJob after the preset.
    command->add_option("--set", options.sets,
                        "NAME=VALUE: sets a parameter, named by index or name (see 'veltrace params'); "
                        "repeatable.")
        ->type_name("NAME=VALUE");
    command->add_option("--params", options.preset,
                        "JSON preset: an object of NAME: VALUE pairs, or what 'veltrace ui' prints (its "
                        "\"values\" are read), applied before --set; a key \"frame\": [WIDTH, HEIGHT] states the "
                        "frame size its pixel values were made for (the default layer size).")
        ->type_name("FILE");
}

// render, bench and paths all bind to the same options and texts; only one command is parsed, so
// their values never mix.
void addFrameOptions(CLI::App* command, FrameOptions& options, FrameOptionTexts& texts) {
    auto* width = command
                      ->add_option("--width", texts.width,
                                   "Layer width in pixels, 1 to 32767 (default: the width of the preset's "
                                   "\"frame\", else 1920).")
                      ->type_name("PIXELS");
    auto* height = command
                       ->add_option("--height", texts.height,
                                    "Layer height in pixels, 1 to 32767 (default: the height of the preset's "
                                    "\"frame\", else 1080).")
                       ->type_name("PIXELS");
    // CLI11 rejects --input together with --width or --height, because the PNG sets the size.
    command->add_option("--input", options.input,
                        "PNG image used as the layer: its size sets the layer's size, and its pixels are what "
                        "\"Composite Over Original\" puts behind the drawing.")
        ->type_name("FILE")
        ->excludes(width)
        ->excludes(height);
    command->add_option("--downsample", texts.downsample,
                        "Render at 1/N resolution, as a host's preview does: N a whole number from 1 to 64, or a "
                        "ratio P/Q from 1 to 64 (3/2 renders 1920x1080 at 1280x720) (default 1).")
        ->type_name("N|P/Q");
    addValueOptions(command, options);
}

// An empty value is a slip (a variable that expanded to nothing), not a
// request for the default: every option that takes a value refuses one,
// except mayBeEmpty, whose empty value means something.
void refuseEmptyValues(CLI::App& app, const CLI::Option* mayBeEmpty) {
    // A CLI11 validator fails when it returns a non-empty string, which then becomes the error
    // message.
    const CLI::Validator notEmpty(
        [](const std::string& value) { return value.empty() ? "the value is empty" : std::string(); }, "");
    std::vector<CLI::App*> commands = app.get_subcommands([](CLI::App*) { return true; });
    commands.push_back(&app);
    for (CLI::App* command : commands) {
        for (CLI::Option* option : command->get_options()) {
            // get_expected_min() > 0 picks the options that take a value; flags such as --json
            // expect none and are left alone.
            if (option->get_expected_min() > 0 && option != mayBeEmpty) option->check(notEmpty);
        }
    }
}

void applyFrameOptionTexts(const FrameOptionTexts& texts, FrameOptions& options) {
    // The texts are parsed only after CLI11 has finished, so a bad number throws UsageError inside
    // run's try and exits with status 2.
    if (!texts.width.empty()) options.width = parseWholeOption("--width", texts.width, 1, 32767);
    if (!texts.height.empty()) options.height = parseWholeOption("--height", texts.height, 1, 32767);
    if (!texts.downsample.empty()) options.downsample = parseDownsample(texts.downsample);
}

// Each element becomes {"op": name, "points": [[x, y], ...]}.
nlohmann::json pathJson(const std::vector<PathElement>& path) {
    nlohmann::json elements = nlohmann::json::array();
    for (const PathElement& e : path) {
        nlohmann::json points = nlohmann::json::array();
        for (const A_FloatPoint& p : e.points) points.push_back({p.x, p.y});
        elements.push_back({{"op", pathOpName(e.op)}, {"points", points}});
    }
    return elements;
}

// JSON as printed: text that is not UTF-8 cannot reach it, but would be
// shown as U+FFFD rather than end the command.
std::string printed(const nlohmann::json& json, int indent = -1) {
    return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

// sequence is taken by value because outputPattern is set on it here.
int render(const FrameOptions& options, const std::string& output, SequenceOptions sequence) {
    const std::string extension = std::filesystem::path(output).extension().string();
    // The name is checked before FrameJob is built, so a bad extension fails without loading the
    // module.
    if (extension != ".png" && extension != ".svg" && extension != ".pdf") {
        throw UsageError("cannot write " + quoted(output) + ": the name must end in .png, .svg or .pdf");
    }
    // A name with '%' is always a pattern; more than one frame needs one.
    const int numbered = frameNumberConversions(output);
    // For example, --frames 10 with out.png is refused, while out_%04d.png is accepted.
    if (sequence.frames > 1 && numbered == 0) {
        throw UsageError("output name " + quoted(output) + " needs exactly one %d for the frame number when --frames is " +
                       std::to_string(sequence.frames) + " (e.g. out_%04d.png)");
    }
    if (extension != ".png" && sequence.frames > 1) throw UsageError("a sequence is written as PNG files");
    if (extension != ".png" && !sequence.animate.empty()) throw UsageError("--animate renders PNG files only");
    FrameJob job(options);
    sequence.outputPattern = output;
    // --animate alone, even with one frame, also goes through renderSequence.
    if (sequence.frames > 1 || !sequence.animate.empty()) {
        renderSequence(job, sequence);
        return 0;
    }
    const std::string name = singleFileName(output);
    expectOutputFiles(1);
    if (extension == ".png") {
        writeWorldPng(*job.render(), name);
    } else {
        job.renderVector(name);
    }
    // The notes are printed after the file is written.
    printValueNotes(job);
    return 0;
}

std::string paths(FrameJob& job) {
    const FramePaths frame = job.paths();
    // A compact object {"main": [...], "handles": [...]} followed by a newline.
    return printed({{"main", pathJson(frame.main)}, {"handles", pathJson(frame.handles)}}) + "\n";
}

nlohmann::json paramJson(int index, const PF_ParamDef& def) {
    nlohmann::json row{{"index", index},
                       {"group", paramGroupPath(index)},
                       {"name", paramDisplayName(index)},
                       {"spelling", paramSpelling(index)},
                       {"kind", paramKindName(def.param_type)},
                       {"id", def.uu.id}};
    // The OpenFX plug-in's identifier; null for Create Nulls, which it lacks.
    const std::string ofx = ofxParamIdentifier(index);
    // An empty identifier becomes JSON null, which the table shows as "-".
    row["ofx"] = ofx.empty() ? nlohmann::json() : nlohmann::json(ofx);
    const std::string value = formatParamValue(def);
    // The "default" key is left out when the value has no text form, and the table shows an empty
    // cell for it.
    if (!value.empty()) row["default"] = value;
    if (def.param_type == PF_Param_FLOAT_SLIDER) row["valid"] = {def.u.fs_d.valid_min, def.u.fs_d.valid_max};
    // Popup choices are kept as the one string that namesptr holds.
    if (def.param_type == PF_Param_POPUP) row["choices"] = def.u.pd.u.namesptr;
    if (nlohmann::json frei0r = frei0rEntries(index); !frei0r.empty()) row["frei0r"] = frei0r;
    return row;
}

std::string listParams(bool json, const FrameOptions& options) {
    FrameJob job(options);
    // With values given, the rows show them as the module's rules leave
    // them: Curvature's range for the Mode, and what a host hides.
    const bool valuesGiven = !options.sets.empty() || !options.preset.empty();
    // The rules are applied only when --set or --params gave values; otherwise hidden stays empty
    // and the rows show defaults.
    const std::vector<HiddenControl> hidden = valuesGiven ? applyRulesInForce(job) : std::vector<HiddenControl>{};
    nlohmann::json rows = nlohmann::json::array();
    // Index 0 is skipped, and group ends are skipped, since they only close a group.
    for (int index = 1; index < veltrace::kParamCount; ++index) {
        if (job.params()[index].param_type == PF_Param_GROUP_END) continue;
        rows.push_back(paramJson(index, job.params()[index]));
        if (valuesGiven) markRulesInForce(rows.back(), hidden);
    }
    if (json) return printed(rows, 2) + "\n";
    // Formats into a 256-byte buffer; snprintf cuts off anything longer.
    const auto line = [](const char* format, auto... values) {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, format, values...);
        return std::string(buffer);
    };
    std::string table = line("%-5s %-36s %-9s %-24s %-18s %-4s %s\n", "index", "name", "kind",
                             valuesGiven ? "value" : "default", "valid", "id", "ofx");
    for (const auto& row : rows) {
        // Ranges as the control shows them, in the syntax --set reads.
        std::string valid;
        if (row.contains("valid")) {
            valid = formatNumber(row["valid"][0].get<double>()) + " .. " + formatNumber(row["valid"][1].get<double>());
        }
        if (row.contains("choices")) valid = row["choices"].get<std::string>();
        const std::string ofx = row["ofx"].is_string() ? row["ofx"].get<std::string>() : "-";
        // row.value gives "" when the key is absent, so a row without that key prints an empty
        // cell.
        table += line("%-5d %-36s %-9s %-24s %-18s %-4d %s", row["index"].get<int>(),
                      row["spelling"].get<std::string>().c_str(), row["kind"].get<std::string>().c_str(),
                      row.value(valuesGiven ? "value" : "default", std::string()).c_str(), valid.c_str(),
                      row["id"].get<int>(), ofx.c_str());
        // Appended to the end of the line, after the id and ofx columns.
        if (row.contains("hidden")) table += "  hidden " + row["hidden"].get<std::string>();
        table += "\n";
    }
    // The frei0r table always follows the parameter rows in the text output.
    return table + frei0rTable();
}

void requireUtf8(const char* option, const std::string& text) {
    if (!isValidUtf8(text)) throw UsageError(std::string(option) + " is not valid UTF-8: " + quoted(text));
}

// Writes text to standard output and closes it: the command fails when
// the text does not reach its file, whether a write says so or the close
// does (where a network file system may report it only then).
int writeStandardOutput(const std::string& text) {
    std::size_t done = 0;
    int error = 0;
    // Partial writes continue from where they stopped, and EINTR simply retries; any other error
    // ends the loop.
    while (done < text.size() && error == 0) {
        const ssize_t n = write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n > 0) {
            done += std::size_t(n);
        } else if (n < 0 && errno != EINTR) {
            error = errno;
        }
    }
    // Closing reports errors that only appear at close. EBADF (already closed) and EINTR are not
    // counted as failures.
    if (error == 0 && close(STDOUT_FILENO) != 0 && errno != EBADF && errno != EINTR) error = errno;
    if (error == 0) return 0;
    std::fprintf(stderr, "veltrace: cannot write standard output: %s\n", std::strerror(error));
    return 1;
}

// A word of the command line as a message shows it.
std::string inQuotes(const std::string& word) { return "'" + shortened(word, 60) + "'"; }

// "unknown command" for a first word that names none; "" otherwise.
std::string unknownCommand(const std::vector<const char*>& words) {
    // words[0] is the program name, so nothing after it means no command was given.
    if (words.size() < 2) return "a command is required: " + commandList() + " ('veltrace --help' describes them)";
    const std::string first = words[1];
    // A first word starting with '-', such as --help or --version, is left to CLI11.
    if (!first.empty() && first[0] == '-') return "";
    for (const char* command : kCommands) {
        if (first == command) return "";
    }
    return "unknown command " + inQuotes(first) + "; the commands are " + commandList();
}

// The first word the parser left over, as one line: an option where none
// of that name is, or an argument that nothing takes; "" when none is left.
std::string leftoverWord(CLI::App& app) {
    CLI::App* where = &app;
    // When the app itself has no leftovers but a command was parsed, that command's leftovers are
    // checked, since it inherits allow_extras.
    if (app.remaining().empty() && !app.get_subcommands().empty()) where = app.get_subcommands().front();
    const std::vector<std::string> words = where->remaining();
    if (words.empty()) return "";
    const std::string& word = words.front();
    const std::string command = where == &app ? "" : where->get_name();
    // A lone "-" or a word not starting with '-' is reported as an argument.
    if (word.size() < 2 || word[0] != '-') {
        return "unexpected argument " + inQuotes(word) + (command.empty() ? "" : " for " + command);
    }
    // Any =value is cut off, so --foo=3 is reported as '--foo'.
    const std::string option = inQuotes(word.substr(0, word.find('=')));
    if (command.empty()) {
        return "unknown option " + option + " (options follow the command; 'veltrace --help' lists the commands)";
    }
    return "unknown option " + option + " for " + command + " ('veltrace " + command + " --help' lists its options)";
}

int run(int argc, char** argv) {
    CLI::App app{"veltrace: renders frames of the Veltrace effect through its module."};
    app.set_help_flag("-h,--help", "Print this help and exit.");
    app.footer(std::string("Every command loads the module built with this tool, ") + VELTRACE_DEFAULT_MODULE +
               "; the environment variable VELTRACE_MODULE, when set, names another module file to load "
               "instead.\n'veltrace COMMAND --help' (or 'veltrace help COMMAND') describes a command's options. Exit codes: 0 done; 1 the "
               "effect or the system failed (an error code from the effect, a module that does not load, a failed "
               "write to standard output or of an output file's data); 2 bad input; 130, 143 and 129 interrupted by SIGINT, SIGTERM and "
               "SIGHUP.\n");
    app.set_version_flag("--version", "veltrace " + versionText(kEffectIdentity), "Print the version and exit.");
    // Exactly one command must be given.
    app.require_subcommand(1);
    // Words that no option takes are left over, in every command (which
    // inherits this), and the first of them is named after parsing.
    app.allow_extras();
    FrameOptions options;
    FrameOptionTexts texts;
    // The output name used when -o is not given.
    std::string output = "veltrace.png";
    bool json = false;

    SequenceOptions sequence;
    std::string framesText, fpsText;
    CLI::App* renderCommand = app.add_subcommand(
        "render", "Render one frame to a PNG, SVG or PDF file, or a sequence of frames to PNG files.");
    renderCommand
        ->add_option("-o,--output", output,
                     "Output file: .png (the effect's pixels), .svg or .pdf (the drawing as vectors, over the "
                     "input image when \"Composite Over Original\" is on). A name with %d, or %0Nd for N "
                     "digits, is numbered with the frame (e.g. out_%04d.png); %% writes a %. Default "
                     "veltrace.png.")
        ->type_name("FILE");
    addFrameOptions(renderCommand, options, texts);
    renderCommand
        ->add_option("--frames", framesText,
                     "Render N frames, 1 to 1000000, in parallel on all cores; more than one needs a numbered "
                     "output name (default 1).")
        ->type_name("N");
    renderCommand
        ->add_option("--fps", fpsText, "Frame rate of the sequence, 1 to 999; it is only reported (default 30).")
        ->type_name("RATE");
    renderCommand
        ->add_option("--animate", sequence.animate,
                     "NAME=FROM:TO: a slider, point or colour going linearly from FROM at the first frame to TO "
                     "at the last; repeatable.")
        ->type_name("NAME=FROM:TO");

    std::string benchFramesText;
    CLI::App* benchCommand = app.add_subcommand(
        "bench", "Time renders through the module without writing files, and print the times as JSON.");
    benchCommand->add_option("--frames", benchFramesText, "Number of frames to time, 1 to 100000 (default 20).")
        ->type_name("N");
    addFrameOptions(benchCommand, options, texts);
    CLI::App* pathsCommand = app.add_subcommand("paths", "Print the frame's sub-paths as JSON.");
    addFrameOptions(pathsCommand, options, texts);
    CLI::App* paramsCommand = app.add_subcommand(
        "params", "List the parameters, how to name them and their defaults; with --set or --params, their values "
                  "and the ranges and visibility the effect's rules give them.");
    CLI::Option* jsonFlag = paramsCommand->add_flag("--json", json, "Print JSON.");
    bool markdown = false;
    paramsCommand
        ->add_flag("--markdown", markdown,
                   "Print the parameter reference of the README instead: what each control does, its default, "
                   "range and the Modes that show it, as a Markdown table.")
        ->excludes(jsonFlag);
    addValueOptions(paramsCommand, options);

    std::vector<std::string> changed;
    CLI::App* uiCommand = app.add_subcommand(
        "ui", "Apply the values, send an interface update, then for each --changed the user-changed command and "
              "another update; print what is hidden, Curvature's range and every value as JSON.");
    addValueOptions(uiCommand, options);
    uiCommand->add_option("--changed", changed, "A parameter the user changed, by index or name; repeatable.")
        ->type_name("NAME");

    NullNamesOptions names;
    CLI::App* nullsCommand = app.add_subcommand(
        "create-nulls", "Press Create Nulls in a fresh project and print the project as JSON.");
    // Kept so that refuseEmptyValues can exempt --layer-name.
    const CLI::Option* layerName =
        nullsCommand
            ->add_option("--layer-name", names.layerName,
                         "Name of the layer carrying the effect, in UTF-8 (default \"Shape Layer 1\"). The host "
                         "hands the effect at most 31 bytes of it.")
            ->type_name("NAME");
    nullsCommand
        ->add_option("--source-name", names.sourceName,
                     "Name of the layer's source item, used when the layer name is empty (default \"Shape Layer "
                     "1\").")
        ->type_name("NAME");
    nullsCommand->add_option("--effect-name", names.effectName, "Name of the effect instance (default \"Veltrace\").")
        ->type_name("NAME");
    addValueOptions(nullsCommand, options);
    // An empty layer name is what a host reports for a layer the user has
    // not renamed: Create Nulls then names the nulls after the source.
    refuseEmptyValues(app, layerName);

    // "veltrace help [COMMAND]" asks what "veltrace [COMMAND] --help" does.
    std::vector<const char*> words(argv, argv + argc);
    // "help render" becomes "render --help": [veltrace, help, render] turns into [veltrace,
    // render, --help], and "help" alone turns into [veltrace, --help].
    if (words.size() > 1 && std::strcmp(words[1], "help") == 0) {
        words.erase(words.begin() + 1);
        words.insert(words.begin() + (words.size() > 1 ? 2 : 1), "--help");
    }
    // Checked before CLI11 parses, so an unknown first word gets a message that lists the
    // commands.
    if (const std::string problem = unknownCommand(words); !problem.empty()) {
        std::fprintf(stderr, "veltrace: %s\n", problem.c_str());
        return 2;
    }
    try {
        app.parse(int(words.size()), words.data());
    } catch (const CLI::ParseError& e) {
        // Exit code 0 means --help or --version was asked for. The text is gathered in a string
        // and written through writeStandardOutput, so a failed write still exits with status 1.
        if (e.get_exit_code() == 0) {
            std::ostringstream help;
            app.exit(e, help, std::cerr);
            return writeStandardOutput(help.str());
        }
        // Without a command, the missing command is the error; but a word
        // left over where the command would be says better what went wrong.
        std::string problem = app.get_subcommands().empty() ? leftoverWord(app) : "";
        if (problem.empty()) problem = shortened(e.what(), 200);
        std::fprintf(stderr, "veltrace: %s\n", problem.c_str());
        return 2;
    }
    try {
        // Words that CLI11 kept as extras are an error even after a successful parse.
        if (const std::string problem = leftoverWord(app); !problem.empty()) throw UsageError(problem);
        // Applied after the parse so that its UsageError lands in the handler below and exits with
        // status 2.
        applyFrameOptionTexts(texts, options);
        if (renderCommand->parsed()) {
            // The limits: --frames 1 to 1000000, --fps 1 to 999.
            if (!framesText.empty()) sequence.frames = parseWholeOption("--frames", framesText, 1, 1000000);
            if (!fpsText.empty()) sequence.fps = parseNumberOption("--fps", fpsText, 1, 999);
            return render(options, output, sequence);
        }
        if (benchCommand->parsed()) {
            // With no --frames, bench times 20 frames.
            const int frames = benchFramesText.empty() ? 20 : parseWholeOption("--frames", benchFramesText, 1, 100000);
            FrameJob job(options);
            // The status comes from the write; the value notes are printed after it either way.
            const int status = writeStandardOutput(printed(benchFrames(job, frames)) + "\n");
            printValueNotes(job);
            return status;
        }
        if (pathsCommand->parsed()) {
            FrameJob job(options);
            const int status = writeStandardOutput(paths(job));
            printValueNotes(job);
            return status;
        }
        if (uiCommand->parsed()) {
            FrameJob job(options);
            return writeStandardOutput(printed(controlsState(job, changed)) + "\n");
        }
        if (nullsCommand->parsed()) {
            // The names are checked before the module loads, so bad UTF-8 fails early with status
            // 2.
            requireUtf8("--layer-name", names.layerName);
            requireUtf8("--source-name", names.sourceName);
            requireUtf8("--effect-name", names.effectName);
            FrameJob job(options);
            return writeStandardOutput(printed(createNullsProject(job, names), 2) + "\n");
        }
        // With exactly one command required, the only one left here is params.
        if (markdown) return writeStandardOutput(parameterReference());
        return writeStandardOutput(listParams(json, options));
    } catch (const UsageError& e) {
        // Bad input exits with status 2.
        std::fprintf(stderr, "veltrace: %s\n", e.what());
        return 2;
    } catch (const OutputError& e) {
        std::fprintf(stderr, "veltrace: %s\n", e.what());
        // A write that failed after opening exits with status 1.
        return 1;
    } catch (const EffectError& e) {
        // The effect's error is printed as a number followed by its host name.
        std::fprintf(stderr, "veltrace: %s: the effect returned %d (%s)\n", e.what(), e.code(),
                     effectErrorName(e.code()).c_str());
        return 1;
    } catch (const std::exception& e) {
        // Any other exception, bad_alloc included, exits with status 1, with the message shortened
        // to 200 characters.
        std::fprintf(stderr, "veltrace: %s\n", shortened(e.what(), 200).c_str());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Runs before run, so it is in place before any command starts.
    handleInterruptions();
    return run(argc, argv);
}
