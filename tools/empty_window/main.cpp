#include <cstdio>

#include <SDL.h>

#include "platform/system/process.h"

/// Opens a window of the game's size, shows one picture in it, and says how long that took after
/// the start, in the words of the game's own log.
int main() {
    // As the game does: X11 takes pixels as they are, without OpenGL in between.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "kitchen-empty-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        std::fprintf(stderr, "kitchen-empty-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xF6, 0xE7, 0xCF));
    SDL_UpdateWindowSurface(window);
    std::fprintf(stderr, "The first picture is shown %lld ms after the start\n",
                 static_cast<long long>(Tarvo::ProcessAge().count()));
    SDL_DestroyWindow(window);
    SDL_Quit();
}
