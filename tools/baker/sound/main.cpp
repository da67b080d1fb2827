#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "recipe.h"
#include "synthesizer.h"

namespace Tarvo {
namespace {

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

/// Encodes the samples as a WAV file with one 16-bit channel.
std::string EncodeWave(const Samples& samples) {
    constexpr uint32_t SAMPLE_BYTES = 2;
    const auto dataBytes = static_cast<uint32_t>(samples.size()) * SAMPLE_BYTES;
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // The size of the format chunk.
    AppendLittleEndian(bytes, 1, 2);   // Uncompressed.
    AppendLittleEndian(bytes, 1, 2);   // One channel.
    AppendLittleEndian(bytes, SAMPLE_RATE, 4);
    AppendLittleEndian(bytes, SAMPLE_RATE * SAMPLE_BYTES, 4);
    AppendLittleEndian(bytes, SAMPLE_BYTES, 2);
    AppendLittleEndian(bytes, 8 * SAMPLE_BYTES, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (float sample : samples) {
        AppendLittleEndian(bytes, static_cast<uint32_t>(std::lround(sample * INT16_MAX)),
                           SAMPLE_BYTES);
    }
    return bytes;
}

void Save(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << bytes << std::flush)) {
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
}

/// Writes one WAV file an item and, last, the catalog that the audio controller reads.
void BakeSounds(const std::vector<RecipeCategory>& categories,
                const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::string catalog;
    for (const auto& category : categories) {
        catalog += fmt::format("category {}\n", category.name);
        for (const auto& recipe : category.recipes) {
            const Samples samples = Synthesize(recipe);
            Save(folder / (recipe.id + ".wav"), EncodeWave(samples));
            catalog += fmt::format("item {} {:.3f}\n", recipe.id,
                                   static_cast<double>(samples.size()) / SAMPLE_RATE);
        }
    }
    Save(folder / "catalog.txt", catalog);
}

}  // namespace
}  // namespace Tarvo

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: kitchen-sound-baker OUTPUT_FOLDER RECIPE_FILE...\n");
        return 2;
    }
    try {
        Tarvo::BakeSounds(Tarvo::ReadRecipes({argv + 2, argv + argc}), argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
