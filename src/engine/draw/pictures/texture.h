#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/draw/pictures/image.h"

namespace Tarvo {

/// A picture that can be drawn. It keeps copies of itself at successive halves of its size, its
/// levels, so that it stays smooth when drawn small; each is made when it is first needed.
class Texture {
public:
    static constexpr int LEVEL_COUNT = 4;

    explicit Texture(const Image& image);

    /// A clear picture of that size, to be written into.
    explicit Texture(Vec2i size);

    /// Stands for an image file of the given size, which is not opened before it is drawn or read.
    /// A file that cannot be used is reported, as `ReportUnusableAsset` says, and shows nothing.
    Texture(std::filesystem::path file, Vec2i size);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Vec2i size() const { return size_; }

    /// The image file that it stands for; empty for a picture made in memory.
    const std::filesystem::path& file() const { return file_; }

    /// A copy of the pixels at full size.
    Image Read() const;

    /// Replaces the whole picture; the size may change.
    void Write(const Image& image);

    /// Replaces the part whose top left corner is `at`. The part must lie inside the texture.
    void Write(const Image& part, Vec2i at);

    /// The premultiplied pixels at the full size halved `level` times.
    const Image& Level(int level) const;

    /// The same picture without colour, made when first needed and kept until the pixels change.
    const Texture& Gray() const;

    /// The same shape in plain white, made and kept as `Gray` is.
    const Texture& Silhouette() const;

    /// The finest level worth holding in memory: baked art has more pixels than a screen with
    /// fewer than about one pixel to a design unit can show.
    int FinestLevel(float density) const { return !file_.empty() && density < 0.85f ? 1 : 0; }

    /// No two textures ever have the same id.
    std::uint32_t id() const { return id_; }

    /// Changes whenever the pixels do, to a value that no texture has had.
    std::uint32_t stamp() const { return stamp_; }

private:
    struct Derived {
        std::unique_ptr<Texture> texture;
        /// The stamp of the pixels that it was made from.
        std::uint32_t stamp = 0;
    };

    const Texture& Derive(Derived& derived, Pixel (*convert)(Pixel)) const;
    Image Load(Image (*convert)(ImageView)) const;
    void NoteChange();

    std::filesystem::path file_;
    Vec2i size_;
    std::uint32_t id_;
    std::uint32_t stamp_;
    mutable std::array<Image, LEVEL_COUNT> levels_;
    mutable Derived gray_;
    mutable Derived silhouette_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Tarvo
