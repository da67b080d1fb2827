#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/pictures/image.h"

namespace Tarvo {

/// The picture that the bytes of a PNG or JPEG file hold; none when they hold no picture.
std::optional<Image> DecodeImage(std::string_view bytes);

/// The bytes of a PNG file; empty for a picture without pixels. Without alpha it is 24-bit RGB.
std::string EncodePng(const Image& image, bool withAlpha = true);

/// Answers whether the whole file was written.
[[nodiscard]] bool SavePng(const Image& image, const std::filesystem::path& file);

}  // namespace Tarvo
