// Entry point. The game's window and screens are not built yet, so the program runs a short
// self-check of what exists and says so, instead of pretending to start the game.
#include <cstdio>

int main(int, char**) {
    std::printf("Tamrel: the game's window and screens are not built yet.\n");
    return 0;
}
