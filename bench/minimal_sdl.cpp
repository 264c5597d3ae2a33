// The yardstick of the game's start-up and of its idle window: the least a program on the same
// libraries does to show the same. SDL's video, pictures and text are started, one full-screen
// picture and one line of text are drawn into a 1024 x 600 frame, and all is put away again: in
// memory; with --first-frame in a window, with SDL's software renderer as the game draws without
// a GPU; with --window in such a window that then waits for its events until it is closed (or
// SIGTERM). Nothing of the game is in it, and no sound: the game seeks its device beside the
// window's opening.
//
//   minimal_sdl [--first-frame | --window] PICTURE FONT_FILE

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool waits = argc == 4 && std::strcmp(argv[1], "--window") == 0;
    const bool windowed = waits || (argc == 4 && std::strcmp(argv[1], "--first-frame") == 0);
    if (argc != 3 && !windowed) {
        std::fprintf(stderr, "usage: minimal_sdl [--first-frame | --window] PICTURE FONT_FILE\n");
        return 2;
    }
    const char* pictureFile = argv[argc - 2];
    const char* fontFile = argv[argc - 1];
    if (!windowed) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // The software renderer's frame straight into the window, not through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    IMG_Init(IMG_INIT_JPG);
    TTF_Init();
    SDL_Window* window = windowed ? SDL_CreateWindow("minimal_sdl", SDL_WINDOWPOS_CENTERED,
                                                     SDL_WINDOWPOS_CENTERED, 1024, 600, 0)
                                  : nullptr;
    SDL_Surface* frame =
        windowed ? nullptr
                 : SDL_CreateRGBSurfaceWithFormat(0, 1024, 600, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = windowed ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)
                                      : SDL_CreateSoftwareRenderer(frame);
    SDL_Texture* picture = IMG_LoadTexture(renderer, pictureFile);
    TTF_Font* font = TTF_OpenFont(fontFile, 24);
    SDL_Surface* line =
        font != nullptr ? TTF_RenderUTF8_Blended(font, "Continue", SDL_Color{255, 255, 255, 255})
                        : nullptr;
    SDL_Texture* text = line != nullptr ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    const bool drawn = renderer != nullptr && picture != nullptr && text != nullptr;
    if (drawn) {
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        const SDL_Rect at{200, 400, line->w, line->h};
        SDL_RenderCopy(renderer, text, nullptr, &at);
        SDL_RenderPresent(renderer);
    }
    for (SDL_Event event; waits && SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
    SDL_DestroyTexture(text);
    SDL_FreeSurface(line);
    if (font != nullptr) TTF_CloseFont(font);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
    if (window != nullptr) SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return drawn ? 0 : 1;
}
