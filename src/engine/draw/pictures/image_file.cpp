/*
 * Passes decoding and encoding to the current host's display, and saves the encoded bytes as a
 * file.
 */
#include "engine/draw/pictures/image_file.h"

#include "engine/base/files.h"
#include "engine/host/display.h"
#include "engine/host/host.h"

namespace Tarvo {

std::optional<Image> DecodeImage(std::string_view bytes) {
    std::optional<Image> image;
    // The view's pixels belong to somebody else, so they are copied here; without a call the
    // result stays empty.
    Host::current().display().DecodeImage(bytes, [&image](ImageView view) { image.emplace(view); });
    return image;
}

std::string EncodePng(const Image& image, bool withAlpha) {
    return Host::current().display().EncodePng(image, withAlpha);
}

bool SavePng(const Image& image, const std::filesystem::path& file) {
    const std::string bytes = EncodePng(image);
    if (bytes.empty()) return false;
    try {
        WriteFileWhole(file, bytes);
        return true;
    } catch (const std::filesystem::filesystem_error&) {
        // Only file system errors become false; other exceptions pass through.
        return false;
    }
}

}  // namespace Tarvo
