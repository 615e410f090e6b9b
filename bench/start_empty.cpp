// The empty SDL program start-up is compared with (launched by start_bench): a window, the software
// renderer, one font and one line of text. It writes "ready" once that first frame is presented.
#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdio>

int main(int, char**)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", 32);
    SDL_Surface* line = font ? TTF_RenderUTF8_Blended(font, "Tandeo: one line of text", SDL_Color { 255, 255, 255, 255 }) : nullptr;
    SDL_Texture* text = renderer && line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    if (!text)
        return 1;
    SDL_Rect at { 40, 40, line->w, line->h };
    SDL_SetRenderDrawColor(renderer, 20, 30, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, text, nullptr, &at);
    SDL_RenderPresent(renderer);
    std::puts("ready");
    std::fflush(stdout);
    SDL_DestroyTexture(text);
    SDL_FreeSurface(line);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
