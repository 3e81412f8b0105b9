// Every reference scene rendered through the module must give, byte for
// byte, the frame stored for it: the SHA-256 of its pixels in the scene
// table, and tests/reference/<scene>.png for a person to look at.
//
// VELTRACE_WRITE_REFERENCES=1 instead rewrites the PNGs from this build and
// prints "reference <scene> <sha256>" for each scene (tests/reference/
// regenerate.sh puts those hashes into the table).
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/image_files.h"
#include "testhost/scenes.h"

// Names the scene in gtest's messages instead of the pointer's address
// (found by argument-dependent lookup, so in the global namespace).
void PrintTo(const Scene* scene, std::ostream* out) { *out << scene->name; }

namespace {

std::string sha256Hex(const std::vector<std::uint8_t>& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr)) {
        throw std::runtime_error("SHA-256 failed");
    }
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

bool writingReferences() {
    const char* value = std::getenv("VELTRACE_WRITE_REFERENCES");
    return value && std::string(value) == "1";
}

std::string referencePng(const Scene& scene) {
    return std::string(VELTRACE_REFERENCE_DIR) + "/" + scene.name + ".png";
}

// Where a failed scene's frame (kind "got") and difference image ("diff")
// go, beside the build.
std::string failedFramePng(const Scene& scene, const char* kind) {
    return std::string(VELTRACE_REFERENCE_FAILURE_DIR) + "/" + scene.name + "." + kind + ".png";
}

// Black where got equals want; elsewhere red, brighter the larger the
// largest channel difference (at least half bright, so a difference of one
// shows), and the wanted frame faintly in grey for orientation.
std::unique_ptr<HostWorld> differenceImage(const HostWorld& got, const HostWorld& want, int& differing) {
    auto diff = std::make_unique<HostWorld>(got.width(), got.height());
    differing = 0;
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            const PF_Pixel a = got.at(x, y), b = want.at(x, y);
            const int d = std::max({std::abs(a.alpha - b.alpha), std::abs(a.red - b.red),
                                    std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
            const A_u_char faint = A_u_char((b.red + b.green + b.blue) / 3 * b.alpha / 255 / 4);
            if (d == 0) {
                diff->at(x, y) = {255, faint, faint, faint};
            } else {
                ++differing;
                diff->at(x, y) = {255, A_u_char(std::min(255, 128 + d)), 0, 0};
            }
        }
    }
    return diff;
}

// Writes the frame got and, when the reference PNG can be read and has the
// frame's size, a difference image; says where they are.
std::string keepFailedFrame(const Scene& scene, const HostWorld& got) {
    std::filesystem::create_directories(VELTRACE_REFERENCE_FAILURE_DIR);
    const std::string gotPath = failedFramePng(scene, "got");
    writeWorldPng(got, gotPath);
    std::string report = "\n  frame got: " + gotPath;
    std::unique_ptr<HostWorld> want;
    try {
        want = readWorldPng(referencePng(scene));
    } catch (const std::exception& e) {
        return report + "\n  no difference image: " + e.what();
    }
    if (want->width() != got.width() || want->height() != got.height()) {
        return report + "\n  no difference image: the reference PNG has another size";
    }
    int differing = 0;
    const auto diff = differenceImage(got, *want, differing);
    const std::string diffPath = failedFramePng(scene, "diff");
    writeWorldPng(*diff, diffPath);
    return report + "\n  difference: " + diffPath + " (" + std::to_string(differing) + " pixels differ from " +
           referencePng(scene) + ")";
}

class ReferenceRender : public ::testing::TestWithParam<const Scene*> {};

TEST_P(ReferenceRender, FrameEqualsTheStoredReference) {
    const Scene& scene = *GetParam();
    // What an earlier failure of this scene left would mislead.
    std::filesystem::remove(failedFramePng(scene, "got"));
    std::filesystem::remove(failedFramePng(scene, "diff"));
    ModuleHost host;
    const auto effect = applyScene(host, scene);
    const auto out = effect->newOutput();
    ASSERT_EQ(effect->render(*out), PF_Err_NONE);
    const std::string got = sha256Hex(packedPixels(*out));

    if (writingReferences()) {
        writeWorldPng(*out, referencePng(scene));
        std::printf("reference %s %s\n", scene.name, got.c_str());
        return;
    }
    const std::string want = scene.sha256 ? scene.sha256 : "";
    if (got != want) {
        ADD_FAILURE() << scene.name << ": the frame's SHA-256 is " << got << ", the table holds \"" << want << "\""
                      << keepFailedFrame(scene, *out);
        return;
    }
    // The picture a person looks at is the frame the hash holds.
    const auto png = readWorldPng(referencePng(scene));
    EXPECT_EQ(sha256Hex(packedPixels(*png)), got) << referencePng(scene) << " is not the stored frame";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReferenceRender, ::testing::ValuesIn(scenesFor(kReferenceScene)),
                         [](const ::testing::TestParamInfo<const Scene*>& info) { return info.param->name; });

}  // namespace
