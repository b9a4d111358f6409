#pragma once
// Picture files for the tests to put into a program folder: uncompressed .bmp files with the
// 40-byte info header, rows stored bottom-up and padded to four bytes. They are built byte by byte,
// so the readers under test are held against a writer of their own and not against the structs
// they read into.
#include <cstdint>
#include <functional>
#include <string>

// A 24-bit picture; colorAt(x, y) is 0x00RRGGBB, y counted from the top of the picture.
std::string MakeBmp24(int width, int height, const std::function<std::uint32_t(int x, int y)>& colorAt);

// An 8-bit picture with 256 palette entries, all black, for readers that look at the indices only;
// indexAt(x, y) as above.
std::string MakeBmp8(int width, int height, const std::function<int(int x, int y)>& indexAt);
