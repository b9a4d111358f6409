/*
 * Maps a percentage draw to a speed: 9 gives 0, 10 and 89 give 1, 90 gives 2.
 */
#include "industry/DevelopmentLines.h"

int DevelopmentSpeedFromDraw(int draw) {
    if (draw < 10) return 0;
    if (draw < 90) return 1;
    return 2;
}
