#pragma once
// The helpers every part of the game leans on: the program folder and paths in it, .bmp files
// read into memory bitmaps, the one random generator with the choices built on it, and distances
// on the map grid. The turn calendar is in model/TurnDate.h.
#include <cstddef>
#include <cstdlib>

#include "model/BitmapFile.h"
#include "platform/Collections.h"
#include "platform/Geometry.h"
#include "platform/LargeBlocks.h"
#include "platform/String.h"
#include "platform/Types.h"

// --- program folder and paths

// Takes the current directory as the program folder. Start-up calls it once, before anything
// loads a file; later changes of the current directory (file dialogs) do not move it.
void StoreAppFolder();
// The program folder without a trailing '/' ("" when the program runs in the root folder).
const CString& GetAppFolder();
// The program folder, '/', and the name, as it exists on disk: the game's names mix cases and
// may use '\\' between folders, as written for Windows.
CString MakeAppPath(const char* name);

// --- bitmap files
// A picture in memory is a header block (BITMAPINFOHEADER + palette) and a bits block, both from
// malloc and owned by the caller, who releases them with FreeAndNull.

// Reads a .bmp file into two new blocks. 1 on success. 0 when the file is missing, damaged or
// truncated, or memory runs out: then nothing is allocated and both out-pointers are null. The
// bits block holds at least every row of the picture, bottom row first: a file that stores its rows
// top-down is held with them reversed and its height positive. fileHeader, when given, receives the
// file header of a file that loaded.
int LoadBitmapFile(BITMAPINFOHEADER** header, BYTE** bits, const char* path, BITMAPFILEHEADER* fileHeader = nullptr);
// The same over the bytes of a file already in memory.
int LoadBitmapFromMemory(const void* data, size_t size, BITMAPINFOHEADER** header, BYTE** bits,
                         BITMAPFILEHEADER* fileHeader = nullptr);

// Reads a .bmp file again into blocks the caller holds from an earlier load of a picture of the
// same size, rows held bottom-up as LoadBitmapFile holds them. 0, with the blocks untouched, when
// the file is missing or damaged or its width, height, bit count or palette differ from the
// blocks' header.
int LoadBitmapFileInto(BITMAPINFOHEADER* header, BYTE* bits, const char* path);
int LoadBitmapIntoFromMemory(const void* data, size_t size, BITMAPINFOHEADER* header, BYTE* bits);

// Palette entries of 1, 4 and 8 bits per pixel (colours used, or 2, 16, 256 when that is 0);
// -1, -2, -3 for 16, 24 and 32 bits; 0 for anything else.
int GetDibPaletteSize(const BITMAPINFOHEADER* header);

// Frees a malloc'd block and nulls the pointer that held it.
template <typename T> void FreeAndNull(T** block) {
    if (block != nullptr && *block != nullptr) {
        FreeMallocBlock(const_cast<void*>(static_cast<const void*>(*block)));
        *block = nullptr;
    }
}

// --- random numbers: one linear congruential generator for the whole game

// Sets the generator's state; 0 takes the clock's seconds. Returns the seed used.
unsigned int SeedRandom(unsigned int seed);
// 0..n-1 for n >= 1; never above 32767, however large n is.
int RandomBelow(int n);

// The index of the largest of count values above floor, ties broken at random; -1 when none.
int RandomArgMax(int floor, int count, const int* values);
int RandomArgMaxOf(int floor, const CDWordArray& values);
// The index of the smallest value below ceiling, ties broken at random; -1 when none.
int RandomArgMinOf(int ceiling, const CDWordArray& values);

// Hits of shots shots at rate per cent, kept between half and one and a half times the expected
// hits. Traces to channel with DebugTrace while CheckFlags[checkFlag] is on (-1: never).
int RollHits(int shots, int rate, int checkFlag = -1, int channel = 0, int indent = 0);

// Spreads total over the first n entries (n >= 1): about half evenly, the rest one at a time at
// random. The array form grows the array to n entries when it is shorter.
void SpreadRandomly(int total, int n, int* values);
void SpreadRandomly(int total, int n, CDWordArray& values);

// --- distances on the map grid

// sqrt(x), rounded half up.
int RoundedSqrt(int x);
// Straight-line distance of two grid points in cells, rounded half up.
int PointDistance(CPoint a, CPoint b);
