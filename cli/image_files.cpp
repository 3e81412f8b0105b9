/*
 * Writes output files so that the target holds either its old contents or the complete new ones,
 * and converts between HostWorld and 8-bit RGBA PNG. writeFileAtomically follows symbolic links
 * and checks the target. It then writes through a temporary file in the target's directory and
 * commits that file over the target; FIFOs and devices are written in place instead. The PNG
 * writers flatten a world into RGBA bytes for libpng's simplified API. The reader uses libpng's
 * low-level API with setjmp error handling, so it can widen every colour type to RGBA and report
 * size, format, truncation and damage separately.
 */
#include "cli/image_files.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csetjmp>
#include <cstring>
#include <filesystem>

#include "cli/output_error.h"
#include "cli/output_files.h"
#include "paramtext/param_names.h"
#include "paramtext/usage_error.h"

namespace {

// The output cannot be opened as asked (no such folder, no permission, a
// directory): bad input.
[[noreturn]] void cannotWrite(const std::string& path, const std::string& why) {
    // UsageError makes main exit with status 2, because the path itself is unusable.
    throw UsageError("cannot write " + quoted(path) + ": " + why);
}

// The output was opened but its data did not reach it.
[[noreturn]] void failedWrite(const std::string& path, const std::string& why) {
    // OutputError makes main exit with status 1, because the system failed after the file was
    // opened.
    throw OutputError("cannot write " + quoted(path) + ": " + why);
}

// The file path names once symbolic links are followed, itself when it is
// none (or does not exist).
std::string followLinks(const std::string& path) {
    std::string current = path;
    // Each pass follows one link. The 41st link in a chain is refused with ELOOP's message, so a
    // loop of links ends.
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        if (hops == 40) cannotWrite(path, std::strerror(ELOOP));
        // readlink does not add a terminator, so the buffer is sized PATH_MAX and then cut to the
        // length it returns.
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(current.c_str(), target.data(), target.size());
        if (length < 0) cannotWrite(path, std::strerror(errno));
        target.resize(std::size_t(length));
        const std::string directory = std::filesystem::path(current).parent_path().string();
        // A relative target is resolved against the link's own directory (a link a/b pointing to c
        // gives a/c); an absolute target replaces the path.
        current = target[0] == '/' || directory.empty() ? target : directory + "/" + target;
    }
}

mode_t newFileMode() {
    // The umask can only be read by setting it, so it is set to 0 and restored at once. This
    // happens once per process, because the value is static. For example, a umask of 022 gives
    // mode 0644.
    static const mode_t mask = [] {
        const mode_t m = umask(0);
        umask(m);
        return m;
    }();
    return 0666 & ~mask;
}

// Flushes and closes stream; the error that kept the data from the file, or "".
std::string closeStream(std::FILE* stream) {
    std::string error;
    // ferror can be set by an earlier failed write while errno is still 0, in which case EIO is
    // reported. Callers clear errno first so that an older value is not picked up.
    if (std::fflush(stream) != 0 || std::ferror(stream)) error = std::strerror(errno ? errno : EIO);
    // fclose still runs after a flush failure, so the stream is always released; its own error is
    // kept only when no earlier error was found.
    if (std::fclose(stream) != 0 && error.empty()) error = std::strerror(errno);
    return error;
}

}  // namespace

void writeFileAtomically(const std::string& path, const std::function<void(std::FILE*)>& write) {
    // The temporary file goes next to the link's target, so the commit replaces the real file
    // rather than the link.
    const std::string target = followLinks(path);
    struct stat info {};
    const bool exists = stat(target.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) cannotWrite(path, "it is a directory");
    // Permission is checked before any temporary file exists, so a read-only target is refused as
    // bad input.
    if (exists && access(target.c_str(), W_OK) != 0) cannotWrite(path, std::strerror(errno));
    if (exists && !S_ISREG(info.st_mode)) {
        // A FIFO or a device cannot be replaced: written as it is.
        std::FILE* stream = std::fopen(target.c_str(), "wb");
        if (!stream) cannotWrite(path, std::strerror(errno));
        try {
            write(stream);
        } catch (...) {
            // The stream is closed before the exception passes on; nothing needs removing, because
            // the device or FIFO was written in place.
            std::fclose(stream);
            throw;
        }
        // Cleared so that closeStream sees only errors raised by its own calls.
        errno = 0;
        if (const std::string error = closeStream(stream); !error.empty()) failedWrite(path, error);
        return;
    }
    // All permission bits of an existing file, including setuid, setgid and sticky (07777), are
    // carried over to the new file.
    const mode_t mode = exists ? (info.st_mode & 07777) : newFileMode();
    const TemporaryFile temporary =
        createTemporaryFile(std::filesystem::path(target).parent_path().string(), mode, path);
    try {
        write(temporary.stream);
    } catch (...) {
        // The temporary file is closed and removed before the exception passes on, so the target
        // is left as it was.
        std::fclose(temporary.stream);
        discardTemporaryFile(temporary.path);
        throw;
    }
    errno = 0;
    if (const std::string error = closeStream(temporary.stream); !error.empty()) {
        discardTemporaryFile(temporary.path);
        failedWrite(path, error);
    }
    if (!commitTemporaryFile(temporary.path, target)) {
        // errno is saved before discardTemporaryFile can overwrite it.
        const int error = errno;
        discardTemporaryFile(temporary.path);
        failedWrite(path, std::strerror(error));
    }
}

namespace {

std::vector<std::uint8_t> rgbaOf(const HostWorld& world) {
    const int w = world.width();
    const int h = world.height();
    // The size is computed in size_t, because 32767 * 32767 * 4 is larger than an int can hold.
    std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const PF_Pixel& p = world.at(x, y);
            std::uint8_t* out = &rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            // PF_Pixel stores alpha first; the bytes are reordered to red, green, blue, alpha.
            out[0] = p.red, out[1] = p.green, out[2] = p.blue, out[3] = p.alpha;
        }
    }
    return rgba;
}

png_image pngImageOf(const HostWorld& world) {
    // libpng's simplified API requires the struct to start zeroed: opaque null and flags 0.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(world.width());
    image.height = static_cast<png_uint_32>(world.height());
    // 8-bit RGBA: libpng stores the bytes as given, not premultiplied.
    image.format = PNG_FORMAT_RGBA;
    return image;
}

}  // namespace

void writeWorldPng(const HostWorld& world, const std::string& path) {
    // A PNG cannot have zero pixels, so this case is refused before any temporary file is created.
    if (world.width() == 0 || world.height() == 0) cannotWrite(path, "a PNG needs at least one pixel");
    const std::vector<std::uint8_t> rgba = rgbaOf(world);
    writeFileAtomically(path, [&](std::FILE* stream) {
        png_image image = pngImageOf(world);
        // A row_stride of 0 means the rows are packed width * 4 bytes apart; the 0 before the
        // buffer means no conversion to 8 bits.
        if (!png_image_write_to_stdio(&image, stream, 0, rgba.data(), 0, nullptr)) {
            const std::string message = image.message;
            // The message is copied before png_image_free releases libpng's state.
            png_image_free(&image);
            failedWrite(path, message);
        }
    });
}

std::vector<std::uint8_t> encodeWorldPng(const HostWorld& world) {
    const std::vector<std::uint8_t> rgba = rgbaOf(world);
    png_image image = pngImageOf(world);
    png_alloc_size_t size = 0;
    std::vector<std::uint8_t> png;
    // The first call, with a null buffer, only stores the needed size; the second call writes the
    // data and updates size to the bytes actually used.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        png.resize(size);
        if (png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr)) {
            png.resize(size);
            return png;
        }
    }
    // Both failure paths end here with libpng's message.
    const std::string message = image.message;
    png_image_free(&image);
    throw UsageError("cannot encode the input image: " + message);
}

namespace {

constexpr png_uint_32 kLargestSide = 32767;

// What the reader found, filled in by a C function that libpng may leave
// with longjmp: nothing here has a destructor that could be skipped.
struct PngRead {
    char message[160] = "";
    png_uint_32 width = 0, height = 0;
    bool tooLarge = false;
    bool notRgba8 = false;
};

// Copies the message and jumps back to the setjmp in readPngSamples; libpng requires that this
// handler never return.
void onPngError(png_structp png, png_const_charp message) {
    auto* read = static_cast<PngRead*>(png_get_error_ptr(png));
    std::snprintf(read->message, sizeof read->message, "%s", message);
    png_longjmp(png, 1);
}

// Warnings are dropped, so a readable file with minor problems still loads.
void onPngWarning(png_structp, png_const_charp) {}

// Reads the header into *read and, when the image fits, its samples as
// 8-bit RGBA rows into *pixels. False on any error, with read's message.
bool readPngSamples(std::FILE* file, PngRead* read, std::vector<std::uint8_t>* pixels,
                    std::vector<png_bytep>* rows) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, read, onPngError, onPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // A nonzero return means onPngError jumped back here; only libpng's structures are freed,
    // since the buffers belong to the caller.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    // The caller has already read and checked the 8 signature bytes.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    read->width = png_get_image_width(png, info);
    read->height = png_get_image_height(png, info);
    // The size is checked before any transform or allocation, so an oversized image is refused
    // without reading its samples.
    if (read->width > kLargestSide || read->height > kLargestSide) {
        read->tooLarge = true;
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    const bool transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // The stored samples, widened to 8-bit RGBA and nothing else: no gamma
    // or colour transform is set up, so gAMA, cHRM, sRGB and iCCP stay
    // unapplied.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparentColour) png_set_tRNS_to_alpha(png);
    // png_set_scale_16 rounds to 8 bits rather than dropping the low byte.
    if (bitDepth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // An opaque alpha byte is added after blue for images that have neither an alpha channel nor a
    // tRNS colour, so every row becomes RGBA.
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !transparentColour) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Makes png_read_image deinterlace, so each row arrives whole.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Confirms that the transforms produced exactly 4 channels of 8 bits, packed width * 4 bytes
    // per row; anything else is refused rather than misread.
    if (png_get_bit_depth(png, info) != 8 || png_get_channels(png, info) != 4 ||
        png_get_rowbytes(png, info) != std::size_t(read->width) * 4) {
        read->notRgba8 = true;
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    pixels->assign(std::size_t(read->width) * read->height * 4, 0);
    rows->resize(read->height);
    // Each row pointer addresses its slice of the single buffer, so the rows read are already in
    // RGBA order.
    for (png_uint_32 y = 0; y < read->height; ++y) (*rows)[y] = pixels->data() + std::size_t(y) * read->width * 4;
    png_read_image(png, rows->data());
    png_read_end(png, nullptr);  // the chunks after the image, checked as well
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

std::unique_ptr<HostWorld> readWorldPng(const std::string& path) {
    const auto cannotRead = [&](const std::string& why) { throw UsageError("cannot read " + quoted(path) + ": " + why); };
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) cannotRead(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) cannotRead("it is a directory");
    // The deleter closes the file on every exit, including the throws from cannotRead.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) cannotRead(std::strerror(errno));
    png_byte signature[8] = {};
    // A file shorter than the signature counts as not a PNG.
    if (std::fread(signature, 1, sizeof signature, file.get()) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        cannotRead("not a PNG file");
    }
    PngRead read;
    std::vector<std::uint8_t> rgba;
    std::vector<png_bytep> rows;
    if (!readPngSamples(file.get(), &read, &rgba, &rows)) {
        if (read.tooLarge) {
            cannotRead(std::to_string(read.width) + " x " + std::to_string(read.height) +
                       " pixels, larger than 32767 either way");
        }
        if (read.notRgba8) cannotRead("its samples cannot be read exactly as 8-bit RGBA");
        // libpng's reader says "Read Error" when the file ends early.
        if (std::strcmp(read.message, "Read Error") == 0) cannotRead("truncated PNG file");
        // An empty message means libpng failed to create its structures without calling
        // onPngError; that case is reported as out of memory.
        cannotRead(std::string("damaged PNG file (") + (read.message[0] ? read.message : "out of memory") + ")");
    }
    const int w = static_cast<int>(read.width);
    const int h = static_cast<int>(read.height);
    auto world = std::make_unique<HostWorld>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* in = &rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            // The RGBA bytes go back into PF_Pixel's order: alpha, red, green, blue.
            world->at(x, y) = PF_Pixel{in[3], in[0], in[1], in[2]};
        }
    }
    return world;
}
