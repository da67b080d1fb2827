#include "engine/draw/draw_list.h"

#include <cstring>

namespace Tarvo {

static_assert(sizeof(ScreenQuad) == 128,
              "Quads are compared as bytes, so they must have no padding.");

std::uint64_t ScreenQuad::Hash() const {
    std::uint64_t words[sizeof(ScreenQuad) / sizeof(std::uint64_t)];
    // The quad is plain floats and numbers; its vectors only declare their copies themselves.
    std::memcpy(words, this, sizeof words);  // NOLINT(bugprone-undefined-memory-manipulation)
    std::uint64_t hash = 0;
    for (const std::uint64_t word : words) hash = MixHash(hash, word);
    return hash;
}

bool DrawList::operator==(const DrawList& other) const {
    if (size != other.size || background != other.background ||
        quads.size() != other.quads.size()) {
        return false;
    }
    return quads.empty() ||
           std::memcmp(quads.data(), other.quads.data(), quads.size() * sizeof(ScreenQuad)) == 0;
}

}  // namespace Tarvo
