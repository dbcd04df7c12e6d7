// The benchmark's yardstick: an SDL window of the game's size that shows one colour until it is told to quit.

#include <SDL.h>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* const renderer = SDL_CreateRenderer(SDL_CreateWindow("Bare", 0, 0, 640, 1136, 0), -1, 0);
    SDL_SetRenderDrawColor(renderer, 80, 160, 240, 255);
    SDL_Event event{};
    do {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    } while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT);
    SDL_Quit();
}
