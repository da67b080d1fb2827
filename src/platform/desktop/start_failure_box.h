#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

class DesktopWords;

/// The typeface that the box of a refused start draws in: the system's copy of the game's Japanese
/// one, which has every letter of the game's languages and which no damage to the installation
/// reaches, or else the installation's copy. The box draws it itself, so that it shows the same in
/// any locale and under a bare X server.
class BoxFont {
public:
    explicit BoxFont(const std::filesystem::path& assetFolder);
    ~BoxFont();
    BoxFont(const BoxFont&) = delete;
    BoxFont& operator=(const BoxFont&) = delete;

    /// False where neither copy can be opened.
    explicit operator bool() const { return face_ != nullptr; }

    /// The width of the text as drawn, in pixels.
    int Width(std::string_view text) const;
    int lineHeight() const;
    /// Whether it has every character of the text, rather than drawing a box in one's place.
    bool Draws(std::string_view text) const;

    struct Face;
    const Face& face() const { return *face_; }

private:
    std::unique_ptr<Face> face_;
};

/// What the box shows, laid out in its font so that it fits an 800 x 600 screen.
struct StartFailureBox {
    std::string title;
    /// The lead in the player's language, then the reason, which stays as the log gives it.
    std::vector<std::string> lead;
    std::vector<std::string> reason;
    /// Of the reason's lines; a reason too long for the screen scrolls.
    int visibleLines = 0;
    std::string button;
    /// The window's, in pixels.
    int width = 0;
    int height = 0;
};

/// The widest that a line of the box is drawn.
inline constexpr int BOX_LINE_WIDTH = 480;

/// Breaks the text between words into lines no wider than `width` by `measure`. A word too wide for
/// a line, such as a path or Japanese, which has no spaces, is cut after a slash where that leaves
/// a good part of the line filled, or else after the last character that fits.
std::vector<std::string> BreakIntoLines(std::string_view text, int width,
                                        const std::function<int(std::string_view)>& measure);

StartFailureBox LayOutStartFailure(std::string_view reason, const DesktopWords& words,
                                   const BoxFont& font);

/// Shows why the game cannot start in a box, in the system's language, and waits until the player
/// closes it or a signal asks the game to end. The box goes with the game however the game ends.
/// Where there is no display, nothing shows.
void ShowStartFailure(const std::string& reason);

}  // namespace Tarvo
