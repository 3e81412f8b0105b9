// The veltrace command at the edges: interrupted renders, failed writes,
// exact input pixels, vector composites, output names, values read back.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csetjmp>
#include <cstring>
#include <functional>
#include <regex>
#include <sstream>
#include <thread>

#include "cli/image_files.h"
#include "cli/param_names.h"
#include "cli_fixture.h"

// POSIX declares this without putting it in a header. It is passed to posix_spawn, so the child
// gets this process's environment.
extern char** environ;

namespace {

using namespace cli_testing;


// ---- 1: interrupted renders ----

// veltrace started with args in the background, stderr to dir/err.txt, with
// the default action for SIGINT and SIGTERM and no signal blocked, as a
// shell's foreground job gets them.
class Child {
public:
    // The command line is the executable's path followed by args. argv[0] is both the file to
    // spawn and the child's argv[0].
    Child(const fs::path& dir, const std::vector<std::string>& args) {
        std::vector<std::string> argv{VELTRACE_CLI_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        // The raw pointers point into the strings of argv, so argv must outlive the posix_spawn
        // call below. It does, as both are locals of this constructor. posix_spawn requires the
        // list to end with a null pointer.
        std::vector<char*> pointers;
        for (std::string& a : argv) pointers.push_back(a.data());
        pointers.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard output is thrown away. Standard error is truncated and rewritten, so each test
        // reads only this child's messages from err.txt.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string err = (dir / "err.txt").string();
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // Signal dispositions set to "ignore" survive exec, and the signal mask is inherited.
        // Without resetting both, a test runner that ignores or blocks SIGINT would hand that to
        // veltrace, and the interrupt tests would hang or see no exit.
        sigset_t defaults, none;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGTERM);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        // posix_spawn returns 0 on success and an error number otherwise. It does not set errno,
        // so only the success flag is kept.
        spawned_ = posix_spawn(&pid_, argv[0].c_str(), &actions, &attributes, pointers.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    // A child still running when the test ends, such as a 100000-frame render after a failed
    // assertion, is killed and reaped. This leaves neither a stray process nor a zombie.
    ~Child() {
        if (spawned_ && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool spawned() const { return spawned_; }
    // This polls without blocking. When waitpid reports the child's pid, the child has ended and
    // its status is stored for wait(). After that, running() keeps answering false without calling
    // waitpid again.
    bool running() {
        if (waited_) return false;
        if (waitpid(pid_, &status_, WNOHANG) == pid_) waited_ = true;
        return !waited_;
    }
    void signal(int number) { kill(pid_, number); }
    // The exit code, or -1 when it did not exit (killed by a signal).
    int wait() {
        // If running() already reaped the child, the stored status is reused instead of waiting
        // again. A signal death yields -1, so a test expecting 130 fails if the process died of
        // SIGINT rather than exiting with that code.
        if (!waited_) waitpid(pid_, &status_, 0);
        waited_ = true;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool spawned_ = false;
    bool waited_ = false;
};

// Waits (at most a minute, for the sanitizer builds) until ready() or the
// child ended; true when ready.
bool waitUntil(Child& child, const std::function<bool()>& ready) {
    // The readiness check only runs while the child is alive. If the child finishes before ready()
    // first holds, the result is false even if the condition would hold afterwards.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline && child.running()) {
        if (ready()) return true;
        // A 1 ms pause between polls keeps the loop from spinning on the directory listing.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// rfind with start position 0 can only match at the beginning, so this is a starts-with test for
// the temporary-file prefix.
bool isTemporary(const std::string& name) { return name.rfind(".veltrace-", 0) == 0; }

TEST_F(Cli, InterruptedSequenceKeepsTheFinishedFramesOnly) {
    // 100000 small frames keep the render running long enough to be interrupted partway through
    // the sequence.
    Child child(dir, {"render", "--frames", "100000", "--width", "64", "--height", "48", "--animate",
                      "Start=0,0:64,48", "-o", (dir / "f_%06d.png").string()});
    ASSERT_TRUE(child.spawned());
    const auto frames = [&] {
        int n = 0;
        // Only names starting with "f_" count. Temporary files begin with ".veltrace-", so a frame
        // still being written is not counted.
        for (const std::string& name : files()) n += name.rfind("f_", 0) == 0;
        return n;
    };
    // At least three finished frames guarantee the interrupt lands after some files exist, so "the
    // finished frames only" is tested with a non-zero count.
    ASSERT_TRUE(waitUntil(child, [&] { return frames() >= 3; })) << slurp(dir / "err.txt");
    child.signal(SIGINT);
    // 130 is 128 plus SIGINT's number 2, the exit code a shell reports for a job stopped by
    // Ctrl-C.
    EXPECT_EQ(child.wait(), 130);
    const std::string err = slurp(dir / "err.txt");
    const std::vector<std::string> left = files();
    std::smatch match;
    ASSERT_TRUE(std::regex_match(err, match, std::regex("veltrace: interrupted by SIGINT: (\\d+) of 100000 frames written\n")))
        << err;
    // The count printed on stderr must equal the number of files actually left, so the message
    // cannot count a frame whose file was removed.
    EXPECT_EQ(std::stoul(match[1]), left.size()) << "the line counts the files left";
    for (const std::string& name : left) {
        EXPECT_TRUE(std::regex_match(name, std::regex("f_\\d{6}\\.png"))) << "no temporary file is left: " << name;
        // Each remaining file must decode completely, so no half-written frame survives under a
        // final name.
        EXPECT_NO_THROW(readWorldPng((dir / name).string())) << name << " is whole";
    }
}

TEST_F(Cli, InterruptedFrameLeavesNoTemporaryFile) {
    // A frame big enough to be caught while its file is written.
    Child child(dir, {"render", "--width", "2000", "--height", "2000", "-o", (dir / "big.png").string()});
    ASSERT_TRUE(child.spawned());
    const auto writing = [&] {
        for (const std::string& name : files()) {
            if (isTemporary(name)) return true;
        }
        return false;
    };
    // The signal is sent only once the temporary file exists, so the interrupt hits the middle of
    // a write.
    ASSERT_TRUE(waitUntil(child, writing)) << "the temporary file never showed";
    child.signal(SIGTERM);
    // 143 is 128 plus SIGTERM's number 15.
    EXPECT_EQ(child.wait(), 143);
    // With a single frame the message uses the singular "frame".
    EXPECT_EQ(slurp(dir / "err.txt"), "veltrace: interrupted by SIGTERM: 0 of 1 frame written\n");
    // Neither the temporary file nor big.png may remain after the interrupted write.
    EXPECT_EQ(files(), std::vector<std::string>{});
}

// ---- 2: standard output on a full disk ----

TEST_F(Cli, AFailedWriteToStandardOutputFails) {
    // /dev/full accepts opens but fails every write with ENOSPC, whose message is "No space left
    // on device".
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::vector<std::string> commands = {"paths", "params", "params --json", "ui", "create-nulls",
                                               "bench --frames 1 --width 8 --height 8", "--help", "render --help"};
    // Each command's standard output goes to /dev/full. Every command listed prints something
    // there, so each must notice the failed write and exit 1 with the one-line message.
    const std::vector<RunResult> results = runAll(commands, false, "/dev/full");
    for (std::size_t k = 0; k < commands.size(); ++k) {
        EXPECT_EQ(results[k].exitCode, 1) << commands[k];
        EXPECT_EQ(results[k].err, "veltrace: cannot write standard output: No space left on device\n") << commands[k];
    }
    // Nothing written, nothing to fail: render prints nothing on stdout.
    EXPECT_EQ(run("render --width 8 --height 8 -o a.png", "/dev/full").exitCode, 0);
}

// ---- 3: the input image's stored samples ----

struct Fixture {
    const char* name;
    int width, height, bitDepth, colorType;
    std::vector<std::uint16_t> samples;  // row after row, channel after channel
    std::function<void(png_structp, png_infop)> chunks;
    bool interlaced;
    std::vector<PF_Pixel> expected;  // alpha, red, green, blue
};

// libpng writes the fixture directly, so the test controls bit depth, colour type, interlacing and
// extra chunks that writeWorldPng might never produce.
void writeFixture(const fs::path& path, const Fixture& f) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(file);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // On an error, libpng jumps back here. The structures and file are released before FAIL(),
    // which returns from this void function.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        FAIL() << "libpng refused fixture " << f.name;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(f.width), png_uint_32(f.height), f.bitDepth, f.colorType,
                 f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Ancillary chunks such as gAMA, cHRM, PLTE and tRNS must be set before png_write_info,
    // because that call writes everything that precedes the image data.
    if (f.chunks) f.chunks(png, info);
    png_write_info(png, info);
    // Samples packed as the file stores them: big-endian 16-bit, or 8-bit.
    const std::size_t perRow = f.samples.size() / std::size_t(f.height);
    std::vector<std::vector<png_byte>> rows(std::size_t(f.height));
    std::vector<png_bytep> pointers;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t k = 0; k < perRow; ++k) {
            const std::uint16_t v = f.samples[y * perRow + k];
            // The high byte comes first for 16-bit depths. So 0xFF00 is stored as 0xFF, 0x00.
            if (f.bitDepth == 16) rows[y].push_back(png_byte(v >> 8));
            // At depths of 8 bits or less, only the low byte is written. The 2-bit grey fixture's
            // single sample 0b00011011 therefore becomes one byte holding four pixels: 0, 1, 2, 3,
            // which scale to 0, 85, 170, 255.
            rows[y].push_back(png_byte(v & 0xFF));
        }
        pointers.push_back(rows[y].data());
    }
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

const std::vector<Fixture>& fixtures() {
    // The table is built once and shared by both PNG-reading tests. The second test takes entry 0,
    // the 16-bit RGB one, as its known-good file. The 0x00FF sample reads as 1, not its high byte
    // 0, because 255 × 255 / 65535 is about 0.99 and rounds up.
    static const std::vector<Fixture> all = {
        // 0x8080 is 128 exactly; 0xFF00 rounds to 254 (its high byte is 255);
        // the simplified reader took 16-bit data as linear and gave 186.
        {"16-bit RGB", 3, 1, 16, PNG_COLOR_TYPE_RGB, {0x8080, 0x8080, 0x8080, 0xFF00, 0x0101, 0x0000, 0xFFFF, 0x7F7F, 0x00FF},
         nullptr, false, {{255, 128, 128, 128}, {255, 254, 1, 0}, {255, 255, 127, 1}}},
        {"16-bit RGBA", 1, 1, 16, PNG_COLOR_TYPE_RGB_ALPHA, {0x8080, 0x4040, 0x2020, 0x8080}, nullptr, false,
         {{128, 128, 64, 32}}},
        {"8-bit RGB with gAMA 1.0", 2, 1, 8, PNG_COLOR_TYPE_RGB, {128, 64, 200, 1, 2, 3},
         [](png_structp png, png_infop info) { png_set_gAMA(png, info, 1.0); }, false,
         {{255, 128, 64, 200}, {255, 1, 2, 3}}},
        {"8-bit RGBA with gAMA 0.8 and cHRM", 1, 1, 8, PNG_COLOR_TYPE_RGB_ALPHA, {10, 20, 30, 40},
         [](png_structp png, png_infop info) {
             // A gAMA of 0.8 and full chromaticities are present, yet the expected pixel is the
             // stored 10, 20, 30, 40. The reader must apply no gamma or colour conversion.
             png_set_gAMA(png, info, 0.8);
             png_set_cHRM(png, info, 0.3127, 0.329, 0.64, 0.33, 0.3, 0.6, 0.15, 0.06);
         },
         false, {{40, 10, 20, 30}}},
        {"grey with alpha", 2, 1, 8, PNG_COLOR_TYPE_GRAY_ALPHA, {100, 50, 200, 255}, nullptr, false,
         {{50, 100, 100, 100}, {255, 200, 200, 200}}},
        {"16-bit grey with alpha and gAMA", 1, 1, 16, PNG_COLOR_TYPE_GRAY_ALPHA, {0x8080, 0xFF00},
         [](png_structp png, png_infop info) { png_set_gAMA(png, info, 1.0); }, false, {{254, 128, 128, 128}}},
        {"2-bit grey", 4, 1, 2, PNG_COLOR_TYPE_GRAY, {0b00011011}, nullptr, false,
         {{255, 0, 0, 0}, {255, 85, 85, 85}, {255, 170, 170, 170}, {255, 255, 255, 255}}},
        {"palette with tRNS", 2, 1, 8, PNG_COLOR_TYPE_PALETTE, {0, 1},
         [](png_structp png, png_infop info) {
             // The arrays are static so they remain valid after the lambda returns. Palette index
             // 0 gets alpha 7 from the one-entry tRNS table. Index 1 has no entry, so it reads as
             // opaque.
             static png_color palette[2] = {{255, 0, 0}, {0, 10, 20}};
             static png_byte alpha[1] = {7};
             png_set_PLTE(png, info, palette, 2);
             png_set_tRNS(png, info, alpha, 1, nullptr);
         },
         false, {{7, 255, 0, 0}, {255, 0, 10, 20}}},
        {"RGB with a tRNS colour", 2, 1, 8, PNG_COLOR_TYPE_RGB, {1, 2, 3, 4, 5, 6},
         [](png_structp png, png_infop info) {
             // The png_color_16 fields are index, red, green, blue and gray. The transparent
             // colour is therefore 1, 2, 3, and the first pixel takes alpha 0 while keeping those
             // colour values.
             static png_color_16 transparent{0, 1, 2, 3, 0};
             png_set_tRNS(png, info, nullptr, 0, &transparent);
         },
         false, {{0, 1, 2, 3}, {255, 4, 5, 6}}},
        {"interlaced RGBA", 3, 2, 8, PNG_COLOR_TYPE_RGB_ALPHA,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, nullptr, true,
         {{4, 1, 2, 3}, {8, 5, 6, 7}, {12, 9, 10, 11}, {16, 13, 14, 15}, {20, 17, 18, 19}, {24, 21, 22, 23}}},
    };
    return all;
}

TEST_F(Cli, InputImagesAreReadAsTheirStoredSamples) {
    for (const Fixture& f : fixtures()) {
        const fs::path path = dir / "fixture.png";
        writeFixture(path, f);
        // Each fixture overwrites the same fixture.png, so each is read back right after it is
        // written.
        const auto world = readWorldPng(path.string());
        ASSERT_EQ(world->width(), f.width) << f.name;
        ASSERT_EQ(world->height(), f.height) << f.name;
        for (int i = 0; i < f.width * f.height; ++i) {
            // The flat index maps to x = i mod width and y = i div width, matching the row-major
            // order of expected.
            const PF_Pixel got = world->at(i % f.width, i / f.width);
            const PF_Pixel want = f.expected[std::size_t(i)];
            // A byte-wise comparison checks all four channels at once. The message prints them in
            // alpha, red, green, blue order.
            EXPECT_TRUE(std::memcmp(&got, &want, sizeof got) == 0)
                << f.name << " pixel " << i << ": " << int(got.alpha) << "," << int(got.red) << "," << int(got.green)
                << "," << int(got.blue);
        }
    }
    // Through the command: the layer behind a drawing at opacity 0 is the
    // output, pixel for pixel.
    writeFixture(dir / "deep.png", fixtures()[0]);
    // Compositing over the original at opacity 0 should make the output equal to the input layer.
    // The 16-bit samples must therefore survive the command's own read and write.
    const RunResult r = run("render --input deep.png --set 'Composite Over Original=on' --set Opacity=0 -o out.png");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto out = readWorldPng((dir / "out.png").string());
    // 0x8080 gives exactly 128 and 0xFF00 gives 254, as in the first fixture.
    EXPECT_EQ(out->at(0, 0).red, 128);
    EXPECT_EQ(out->at(1, 0).red, 254);
}

TEST_F(Cli, InputImagesThatCannotBeReadExactlyAreRefused) {
    writeFixture(dir / "good.png", fixtures()[0]);
    const std::string good = slurp(dir / "good.png");
    // Cutting the file in half ends it inside the image data.
    writeFile(dir / "truncated.png", good.substr(0, good.size() / 2));
    // IEND is exactly 12 bytes (length, type and CRC with no data), so dropping 12 bytes removes
    // only the end chunk.
    writeFile(dir / "no_end.png", good.substr(0, good.size() - 12));
    std::string damaged = good;
    // IDAT marks the chunk type, so +6 lands on the third byte of the compressed data that follows
    // it.
    damaged[damaged.find("IDAT") + 6] ^= 0x55;  // inside the compressed data: the CRC no longer matches
    writeFile(dir / "damaged.png", damaged);
    // The first 8 bytes are the PNG signature alone, with no IHDR, so the file counts as truncated
    // rather than "not a PNG".
    writeFile(dir / "signature_only.png", good.substr(0, 8));
    writeFile(dir / "text.png", "hello");
    fs::create_directory(dir / "folder.png");
    const Invocation cases[] = {
        {"render -o a.png --input truncated.png", 2, "cannot read \"truncated.png\": truncated PNG file"},
        {"render -o a.png --input no_end.png", 2, "cannot read \"no_end.png\": truncated PNG file"},
        {"render -o a.png --input damaged.png", 2, "cannot read \"damaged.png\": damaged PNG file"},
        {"render -o a.png --input signature_only.png", 2, "cannot read \"signature_only.png\": truncated PNG file"},
        {"render -o a.png --input text.png", 2, "cannot read \"text.png\": not a PNG file"},
        {"render -o a.png --input folder.png", 2, "cannot read \"folder.png\": it is a directory"},
    };
    expectInvocations(cases);
    // No refused input may leave a.png behind, even partly written.
    EXPECT_FALSE(fs::exists(dir / "a.png"));
}

// ---- 4: vector output over the input image ----

std::string base64Decode(const std::string& text) {
    // Characters outside the alphabet, including '=' padding and line breaks, are skipped.
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        const auto at = alphabet.find(c);
        if (at == std::string::npos) continue;
        // Each character adds 6 bits and a byte is emitted once 8 are pending. For four characters
        // the pending counts go 6, 12 then emit (4), 10 then emit (2), 8 then emit (0), giving
        // three bytes. Unsigned shifts discard the old high bits, which have already been emitted.
        bits = (bits << 6) | unsigned(at);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(char((bits >> count) & 0xFF));
        }
    }
    return out;
}

TEST_F(Cli, VectorOutputPutsTheInputImageBehindTheDrawing) {
    // An opaque photo-like layer, with one partly transparent corner.
    HostWorld photo(64, 48);
    for (int y = 0; y < 48; ++y) {
        // Channels are in alpha, red, green, blue order. x × 4 stays at or below 252 and y × 5 at
        // or below 235, so both fit in a byte.
        for (int x = 0; x < 64; ++x) photo.at(x, y) = PF_Pixel{255, A_u_char(x * 4), A_u_char(y * 5), 77};
    }
    // The half-transparent corner is what the PDF's soft mask must carry and what the embedded PNG
    // must keep.
    photo.at(0, 0) = PF_Pixel{128, 200, 100, 50};
    writeWorldPng(photo, (dir / "photo.png").string());
    const std::string over = "--input photo.png --set 'Composite Over Original=on' --set 'Style/Color=#ffcc00'";

    ASSERT_EQ(run("render " + over + " -o over.svg").exitCode, 0);
    const std::string svg = slurp(dir / "over.svg");
    const auto image = svg.find("<image ");
    ASSERT_NE(image, std::string::npos) << svg.substr(0, 400);
    // The tag runs from "<image " up to its first '>'. The data URI has no '>', so the whole tag
    // is taken.
    const std::string tag = svg.substr(image, svg.find('>', image) - image);
    EXPECT_NE(tag.find("width=\"64\" height=\"48\""), std::string::npos) << tag.substr(0, 200);
    const std::string prefix = "xlink:href=\"data:image/png;base64,";
    const auto data = tag.find(prefix);
    ASSERT_NE(data, std::string::npos) << tag.substr(0, 200);
    const auto begin = data + prefix.size();
    // The payload lies between the data-URI prefix and the closing quote of the href attribute.
    writeFile(dir / "embedded.png", base64Decode(tag.substr(begin, tag.find('"', begin) - begin)));
    const auto embedded = readWorldPng((dir / "embedded.png").string());
    // The comparison includes the corner's alpha of 128. A flattened or re-encoded copy would
    // fail.
    EXPECT_TRUE(embedded->samePixels(photo)) << "the embedded image holds the input's own pixels";
    // The image is painted first, at the origin, and the stroke over it.
    const auto use = svg.find("<use xlink:href=\"#image");
    // #ffcc00 gives 255/255 = 100% red and 204/255 = 80% green, so this finds the stroke in
    // #ffcc00.
    const auto stroke = svg.find("stroke:rgb(100%,80");
    ASSERT_NE(use, std::string::npos);
    ASSERT_NE(stroke, std::string::npos);
    // SVG paints in document order, so the image reference appearing before the stroke puts the
    // drawing on top.
    EXPECT_LT(use, stroke);
    // No "transform" may appear anywhere after the image tag, so neither the image nor the drawing
    // is scaled or moved.
    EXPECT_EQ(svg.find("transform", image), std::string::npos) << "no scaling or moving";

    ASSERT_EQ(run("render " + over + " -o over.pdf").exitCode, 0);
    const std::string pdf = slurp(dir / "over.pdf");
    EXPECT_NE(pdf.find("/Subtype /Image"), std::string::npos) << "the PDF holds an image";
    EXPECT_NE(pdf.find("/Width 64"), std::string::npos);
    EXPECT_NE(pdf.find("/Height 48"), std::string::npos);
    // The PDF must carry a soft mask, which is where the corner's partial alpha goes.
    EXPECT_NE(pdf.find("/SMask"), std::string::npos) << "with the corner's alpha";

    // No composite, or no input image: vectors only.
    ASSERT_EQ(run("render --input photo.png -o plain.svg").exitCode, 0);
    // Without the composite setting, the input only sets the layer size, and no image is embedded.
    EXPECT_EQ(slurp(dir / "plain.svg").find("<image"), std::string::npos);
    ASSERT_EQ(run("render --width 64 --height 48 --set 'Composite Over Original=on' -o none.svg").exitCode, 0);
    EXPECT_EQ(slurp(dir / "none.svg").find("<image"), std::string::npos);
}

// ---- 5, 8, 9: output names and files ----

TEST_F(Cli, OutputNamesWithPercentAreAlwaysPatterns) {
    // An empty errorContains marks a run expected to succeed, and written lists the files it must
    // leave, in the order files() returns them.
    struct NameCase {
        const char* args;
        int exitCode;
        std::vector<std::string> written;
        const char* errorContains;
    };
    // A '%' in the name always makes it a pattern, even for one frame: %d counts from 0 and %% is
    // a literal percent sign. A sequence needs exactly one %d and PNG output. Field widths such as
    // %4d, %0d, %00d, %021d and %-d are refused.
    const NameCase cases[] = {
        {"--frames 1 -o one_%04d.png", 0, {"one_0000.png"}, ""},
        {"-o single_%d.png", 0, {"single_0.png"}, ""},
        {"-o '100%%.png'", 0, {"100%.png"}, ""},
        {"--frames 2 -o 'f_%d_%%.png'", 0, {"f_0_%.png", "f_1_%.png"}, ""},
        {"--frames 1 -o 'v_%02d.svg'", 0, {"v_00.svg"}, ""},
        {"--frames 1 --animate 'Line Width=1:9' -o anim.png", 0, {"anim.png"}, ""},
        {"--frames 2 -o plain.png", 2, {}, "needs exactly one %d"},
        {"--animate 'Line Width=1:9' --frames 2 -o plain.png", 2, {}, "needs exactly one %d"},
        {"--frames 2 -o 'p_%4d.png'", 2, {}, "only %d, %0Nd"},
        {"--frames 2 -o 'p_%0d.png'", 2, {}, "only %d, %0Nd"},
        {"--frames 2 -o 'p_%00d.png'", 2, {}, "only %d, %0Nd"},
        {"--frames 2 -o 'p_%021d.png'", 2, {}, "only %d, %0Nd"},
        {"--frames 2 -o 'p_%-d.png'", 2, {}, "only %d, %0Nd"},
        {"-o 'p_%.png'", 2, {}, "only %d, %0Nd"},
        {"--frames 2 -o 'p_%d_%d.png'", 2, {}, "more than one %d"},
        {"--frames 2 -o 'p_%d.svg'", 2, {}, "a sequence is written as PNG files"},
    };
    std::vector<std::string> args;
    for (const NameCase& c : cases) args.push_back(std::string("render --width 16 --height 16 ") + c.args);
    // Every command runs with width and height 16. The files are then looked up under case_<k>,
    // one directory per command, so the runs do not see each other's output.
    const std::vector<RunResult> results = runAll(args, true);
    for (std::size_t k = 0; k < args.size(); ++k) {
        const NameCase& c = cases[k];
        const RunResult& r = results[k];
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.err;
        // The first character of errorContains decides whether an error is expected. Each refusal
        // must be exactly one line on stderr.
        if (*c.errorContains) {
            EXPECT_NE(r.err.find(c.errorContains), std::string::npos) << c.args << "\n" << r.err;
            EXPECT_EQ(lineCount(r.err), 1) << r.err;
        }
        EXPECT_EQ(files(dir / ("case_" + std::to_string(k))), c.written) << c.args;
    }
}

TEST_F(Cli, OutputFilesOfAnyNameLengthAndThroughLinks) {
    // 8: the longest name a file may have; the temporary file has its own.
    const std::string longest = std::string(251, 'n') + ".png";
    ASSERT_EQ(run("render --width 8 --height 8 -o " + longest).exitCode, 0);
    EXPECT_EQ(files(), std::vector<std::string>{longest});
    fs::remove(dir / longest);

    // 9: a link is written through; a file keeps its mode.
    fs::create_directory(dir / "real");
    fs::create_symlink("real/target.png", dir / "link.png");
    // The image must land in real/target.png and link.png must stay a symlink, not be replaced by
    // a regular file.
    ASSERT_EQ(run("render --width 8 --height 8 -o link.png").exitCode, 0);
    EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
    EXPECT_EQ(readWorldPng((dir / "real/target.png").string())->width(), 8);
    // This is a chain of two links. The name ends in ".png" despite the ".svg" inside it, and the
    // width of 9 shows the second render reached the final target.
    fs::create_symlink("link.png", dir / "chain.svg.png");
    ASSERT_EQ(run("render --width 9 --height 8 -o chain.svg.png").exitCode, 0);
    EXPECT_TRUE(fs::is_symlink(dir / "chain.svg.png"));
    EXPECT_EQ(readWorldPng((dir / "real/target.png").string())->width(), 9);

    writeFile(dir / "private.png", "");
    // The existing file is made 0600, and after the render it must still be 0600.
    fs::permissions(dir / "private.png", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(run("render --width 8 --height 8 -o private.png").exitCode, 0);
    // Masking with perms::all drops the file-type bits, leaving only the permission bits to
    // compare.
    EXPECT_EQ(fs::status(dir / "private.png").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readWorldPng((dir / "private.png").string())->width(), 8);

    // The two links point at each other, so resolving loop_a.png fails with ELOOP. That failure
    // counts as a usage error, exit 2.
    fs::create_symlink("loop_b.png", dir / "loop_a.png");
    fs::create_symlink("loop_a.png", dir / "loop_b.png");
    const RunResult loop = run("render --width 8 --height 8 -o loop_a.png");
    EXPECT_EQ(loop.exitCode, 2);
    EXPECT_NE(loop.err.find("Too many levels of symbolic links"), std::string::npos) << loop.err;
    fs::create_directory(dir / "folder.png");
    EXPECT_EQ(run("render --width 8 --height 8 -o folder.png").err, "veltrace: cannot write \"folder.png\": it is a directory\n");
    // After the refusals above, no temporary file may remain in the directory.
    for (const std::string& name : files()) EXPECT_FALSE(isTemporary(fs::path(name).filename())) << name;
}

// ---- 6: every value the tool prints reads back ----

TEST_F(Cli, PrintedValuesAreAcceptedBack) {
    // The values ui prints, as a preset for render and for ui itself.
    const RunResult before = run("ui --set Mode=Arc --set 'Stroke/Color=#102030' --set Symmetrical=on");
    ASSERT_EQ(before.exitCode, 0) << before.err;
    // Only the "values" member is written back as a preset, so the round trip compares exactly
    // what ui prints.
    const auto values = nlohmann::json::parse(before.out)["values"];
    writeFile(dir / "values.json", values.dump());
    EXPECT_EQ(run("render --width 16 --height 16 --params values.json -o a.png").exitCode, 0);
    const RunResult after = run("ui --params values.json");
    ASSERT_EQ(after.exitCode, 0) << after.err;
    // Reading the printed values back must reproduce them unchanged.
    EXPECT_EQ(nlohmann::json::parse(after.out)["values"], values);

    // The defaults params prints, one by one through --set.
    const auto rows = nlohmann::json::parse(run("params --json").out);
    std::string sets;
    for (const auto& row : rows) {
        // Rows without a "default" are skipped. Every default that params prints must be accepted
        // by --set under its printed spelling.
        if (row.contains("default")) {
            sets += " --set '" + row["spelling"].get<std::string>() + "=" + row["default"].get<std::string>() + "'";
        }
    }
    const RunResult defaults = run("render --width 16 --height 16 -o b.png" + sets);
    EXPECT_EQ(defaults.exitCode, 0) << defaults.err;

    // JSON's own spellings: 1.0 for a checkbox, true and false, numbers as
    // arrays for points and colours.
    writeFile(dir / "json.json", R"({"Symmetrical": 1.0, "Enable Dash": true, "Stroke/Enable": 0.0, "Handles/Enable": false,
                                   "Mode": 2.0, "Start": [10.5, 20], "Stroke/Color": [1, 2, 3], "Style/Color": "#808080ff"})");
    const RunResult json = run("ui --params json.json");
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto set = nlohmann::json::parse(json.out)["values"];
    // Keys are parameter indexes as ui prints them. Here 12 is Symmetrical, 38 Enable Dash, 15
    // Stroke/Enable, 21 Handles/Enable, 5 Mode, 1 Start, 17 Stroke/Color and 10 Style/Color.
    EXPECT_EQ(set["12"], "on");
    EXPECT_EQ(set["38"], "on");
    EXPECT_EQ(set["15"], "off");
    EXPECT_EQ(set["21"], "off");
    EXPECT_EQ(set["5"], "Arc");
    EXPECT_EQ(set["1"], "10.5,20");
    EXPECT_EQ(set["17"], "#010203ff");
    EXPECT_EQ(set["10"], "#808080ff");

    // Only the fully opaque form "ff" is accepted as a colour alpha, so "#80808000" is refused.
    // Checkbox values must be exactly 1 or 0 as numbers.
    const Invocation refused[] = {
        {"render -o c.png --width 8 --height 8 --set 'Style/Color=#80808000'", 2, "expected #rrggbb, #rrggbbff or r,g,b"},
        {"render -o c.png --width 8 --height 8 --set 'Style/Color=#80808'", 2, "expected #rrggbb, #rrggbbff or r,g,b"},
        {"render -o c.png --width 8 --height 8 --set Symmetrical=0.5", 2, "expected on, off, true, false, 1 or 0"},
        {"render -o c.png --width 8 --height 8 --set Symmetrical=2", 2, "expected on, off, true, false, 1 or 0"},
    };
    expectInvocations(refused);
}

// ---- 7: layer names for Create Nulls ----

TEST_F(Cli, CreateNullsCutsLongNamesOnACharacterBoundary) {
    std::string accents;
    // Each é is two bytes in UTF-8.
    for (int i = 0; i < 20; ++i) accents += "\xC3\xA9";  // é, 40 bytes
    const RunResult r = run("create-nulls --layer-name '" + accents + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto project = nlohmann::json::parse(r.out);
    // The host hands over 31 bytes at most: 15 whole characters.
    const std::string cut = accents.substr(0, 30);
    // The source layer keeps its full name. Only the derived null names are shortened.
    EXPECT_EQ(project["layers"][0]["name"], accents);
    EXPECT_EQ(project["layers"][1]["name"], cut + "_Veltrace_Start");
    EXPECT_EQ(project["expressions"]["2"], "thisComp.layer(\"" + cut + "_Veltrace_End\").toComp([0,0,0])");

    std::string emojis;
    // Each emoji is four bytes. Eight would need 32 bytes, so seven (28 bytes) fit under 31, while
    // the 40-byte effect name is cut to 31 bytes.
    for (int i = 0; i < 10; ++i) emojis += "\xF0\x9F\x8E\xA8";  // 40 bytes
    const RunResult emoji = run("create-nulls --layer-name '" + emojis + "' --effect-name '" + std::string(40, 'E') + "'");
    std::string seven;
    for (int i = 0; i < 7; ++i) seven += "\xF0\x9F\x8E\xA8";
    EXPECT_EQ(nlohmann::json::parse(emoji.out)["layers"][1]["name"], seven + "_" + std::string(31, 'E') + "_Start");

    for (const char* option : {"--layer-name", "--source-name", "--effect-name"}) {
        // The shell's printf produces the bytes 0xFF, which is never valid, and 0xC3, a lead byte
        // with no continuation. The message escapes both as \xff and \xc3.
        const RunResult bad = run(std::string("create-nulls ") + option + " \"$(printf 'bad\\377\\303')\"");
        EXPECT_EQ(bad.exitCode, 2) << option;
        EXPECT_EQ(bad.err, std::string("veltrace: ") + option + " is not valid UTF-8: \"bad\\xff\\xc3\"\n");
        EXPECT_EQ(bad.out, "");
    }
}

// ---- 10, 11: presets, the one number grammar, short messages ----

TEST_F(Cli, BadPresetsAndValuesGetOneShortLine) {
    fs::create_directory(dir / "folder.json");
    // 2 << 20 gives a key of about two million characters. The message must show it shortened
    // rather than in full.
    writeFile(dir / "huge.json", "{\"" + std::string(2 << 20, 'k') + "\": 1}");
    // 1 << 18 gives a 262144-character bare token that is not valid JSON.
    writeFile(dir / "huge_token.json", "{\"Mode\": " + std::string(1 << 18, 'x') + "}");
    writeFile(dir / "null.json", R"({"Mode": null})");
    writeFile(dir / "object.json", R"({"Mode": {"a": 1}})");
    writeFile(dir / "list.json", "[1, 2]");
    // An overlong name is shown as its first 30 characters, "...", and its last 27 characters.
    const std::string unknownHuge = "unknown parameter \"" + std::string(30, 'k') + "..." + std::string(27, 'k') + "\"";
    const Invocation cases[] = {
        {"render -o a.png --width 8 --height 8 --params folder.json", 2, "cannot read preset \"folder.json\": it is a directory"},
        {"render -o a.png --width 8 --height 8 --params missing.json", 2, "cannot read preset \"missing.json\": No such file or directory"},
        {"render -o a.png --width 8 --height 8 --params huge.json", 2, unknownHuge.c_str()},
        {"render -o a.png --width 8 --height 8 --params huge_token.json", 2, "is not valid JSON: "},
        {"render -o a.png --width 8 --height 8 --params null.json", 2, "preset value of \"Mode\" must be a string, number, boolean or array"},
        {"render -o a.png --width 8 --height 8 --params object.json", 2, "preset value of \"Mode\" must be"},
        {"render -o a.png --width 8 --height 8 --params list.json", 2, "must be a JSON object"},
        {"render -o a.png --width 8 --height 8 --set \"Mode=$(printf 'x%.0s' $(seq 1 5000))\"", 2, "bad value \"xxxxxxxxxx"},
        {"render -o a.png --width 8 --height 8 --set \"$(printf 'Mode=two\\nlines')\"", 2, "bad value \"two\\nlines\" for Mode"},
        {"render -o a.png --width 8 --height 8 --set \"$(printf '\\001odd=1')\"", 2, "unknown parameter \"\\x01odd\""},
    };
    // The refusals are timed together. A slow comparison of the two-million-character key against
    // every parameter name would exceed the limit.
    const auto start = std::chrono::steady_clock::now();
    expectInvocations(cases);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 30.0) << "a long name is not compared with every parameter's";
}

TEST_F(Cli, OneNumberGrammarEverywhere) {
    const Invocation cases[] = {
        {"render --fps nan --frames 2 --width 8 --height 8 -o 'f_%d.png'", 2,
         "bad value \"nan\" for --fps: expected a number from 1 to 999"},
        {"render -o a.png --fps 0", 2, "bad value \"0\" for --fps: expected a number from 1 to 999"},
        {"render -o a.png --fps inf", 2, "for --fps"},
        {"render -o a.png --fps 1e400", 2, "for --fps"},
        {"render -o a.png --fps 0x1e", 2, "for --fps"},
        {"render -o a.png --width 0x10", 2, "bad value \"0x10\" for --width: expected a whole number from 1 to 32767"},
        {"render -o a.png --width 16.5", 2, "for --width: expected a whole number"},
        {"render -o a.png --width 0", 2, "for --width"},
        {"render -o a.png --height ' 1e9'", 2, "for --height"},
        {"render -o a.png --downsample 0", 2, "for --downsample: expected a whole number from 1 to 64"},
        {"render -o a.png --frames 0x2", 2, "for --frames: expected a whole number from 1 to 1000000"},
        {"bench --frames=-1", 2, "for --frames: expected a whole number from 1 to 100000"},
        {"render -o a.png --width 8 --height 8 --set 'Line Width=0x10'", 2, "expected a number from 0 to 5000"},
        {"render -o a.png --width 8 --height 8 --set 'Line Width=nan'", 2, "expected a number from 0 to 5000"},
        {"render -o a.png --width 8 --height 8 --set 'Start=0x10,4'", 2, "expected x,y in layer pixels"},
        {"render -o a.png --width 8 --height 8 --set 'Style/Color=0x10,0,0'", 2, "expected #rrggbb, #rrggbbff or r,g,b"},
        {"render --width 8 --height 8 --frames 2 --animate 'Line Width=nan:4' -o 'g_%d.png'", 2,
         "--animate: bad FROM:TO \"nan:4\""},
        {"render --width 8 --height 8 --frames 2 --animate 'Start=0x1,0:4,4' -o 'g_%d.png'", 2,
         "--animate: bad FROM:TO"},
        {"render --width 1e1 --height +12 --downsample 2.0 --fps 2.5e1 --frames 1 -o a.png", 0, ""},
        {"render --width 8 --height 8 --set 'Line Width=1e1' --set 'Start= 4 , 4 ' -o b.png", 0, ""},
    };
    expectInvocations(cases);
    // --width 1e1 is 10, and --downsample 2.0 halves it to 5.
    EXPECT_EQ(readWorldPng((dir / "a.png").string())->width(), 5) << "10 pixels at 1/2";

    // Ranges as the controls show them, in the syntax --set reads.
    const RunResult table = run("params");
    ASSERT_EQ(table.exitCode, 0);
    // Ranges and defaults are printed as whole numbers where the control uses them, in a form
    // --set reads back.
    EXPECT_TRUE(std::regex_search(table.out, std::regex("Line Width +slider +10 +0 \\.\\. 5000 ")));
    EXPECT_TRUE(std::regex_search(table.out, std::regex("Curvature +slider +75 +-1000 \\.\\. 1000 ")));
    // No range is printed with a ".0" fraction before the dots.
    EXPECT_EQ(table.out.find(".0 .."), std::string::npos);
}

// ---- 12: dashes of zero length ----

TEST_F(Cli, ZeroDashAndGapDrawTheLineSolid) {
    // A horizontal 8-pixel line from x = 10 to x = 90 along y = 20, with both dash and gap set to
    // 0.
    const RunResult r = run("render --width 100 --height 40 --set Start=10,20 --set End=90,20 --set 'Line Width=8' "
                            "--set 'Enable Dash=on' --set Dash=0 --set Gap=0 --set 'Style/Color=#0000ff' -o dash.png");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto frame = readWorldPng((dir / "dash.png").string());
    // Every 5th pixel along the line, from 10 to 85, must be opaque blue, so the line has no gaps.
    for (int x = 10; x < 90; x += 5) {
        EXPECT_EQ(frame->at(x, 20).alpha, 255) << x;
        EXPECT_EQ(frame->at(x, 20).blue, 255) << x;
    }
}

// ---- 13: commands and help ----

// Each description in a help text ends a sentence.
void expectWholeSentences(const std::string& help, const std::string& what) {
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        // Empty lines, usage lines and headings ending in ':' hold no description.
        if (line.empty() || line.rfind("Usage:", 0) == 0 || line.back() == ':') continue;
        std::string text = line.substr(line.find_first_not_of(' '));
        // An option row is indented by at least two spaces and starts within the first 6 columns.
        // Its description follows two spaces. For example, "  -o FILE  Output file." yields
        // "Output file.". A row with no gap has its description on the next, deeper-indented line,
        // which is checked as a whole.
        if (line.rfind("  ", 0) == 0 && line.find_first_not_of(' ') < 6) {
            // An option or command: its description follows a gap, here or on the next line.
            const auto gap = text.find("  ");
            if (gap == std::string::npos) continue;
            text = text.substr(text.find_first_not_of(' ', gap));
        }
        EXPECT_EQ(text.back(), '.') << what << ": \"" << line << "\"";
    }
}

TEST_F(Cli, UnknownCommandsAndHelp) {
    const RunResult unknown = run("frobnicate --width 3");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err, "veltrace: unknown command 'frobnicate'; the commands are render, paths, params, ui, "
                           "create-nulls or bench\n");
    // An empty command line is also a usage error and must produce a single line.
    const RunResult none = run("");
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(lineCount(none.err), 1);

    const std::vector<std::string> helps = {"--help",         "render --help", "paths --help", "params --help",
                                            "ui --help",      "create-nulls --help", "bench --help"};
    const std::vector<RunResult> results = runAll(helps);
    for (std::size_t k = 0; k < helps.size(); ++k) {
        ASSERT_EQ(results[k].exitCode, 0) << helps[k];
        // Every help text must mention VELTRACE_MODULE.
        EXPECT_NE(results[k].out.find("VELTRACE_MODULE"), std::string::npos) << helps[k];
        expectWholeSentences(results[k].out, helps[k]);
    }
    EXPECT_NE(results[1].out.find("PNG image used as the layer: its size sets the layer's size, and its "
                                            "pixels are what \"Composite Over Original\" puts behind the drawing."),
              std::string::npos);

    // Failing to load the module is a runtime failure, exit 1 like the full-disk case, not the 2
    // that bad arguments get.
    const RunResult moved = run("params", "", "VELTRACE_MODULE=/no/such/module.so");
    EXPECT_EQ(moved.exitCode, 1);
    EXPECT_NE(moved.err.find("cannot load /no/such/module.so"), std::string::npos) << moved.err;
    EXPECT_EQ(lineCount(moved.err), 1) << moved.err;
}

}  // namespace
