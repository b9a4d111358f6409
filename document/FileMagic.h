#pragma once
// The magic text in front of the game's own files (saved games, scenario files, master-data
// files): the text with its NUL. Only the bytes before the NUL are compared: whatever stands in
// the NUL's place is not examined, and a file too short for the whole magic fails.
class CArchive;

void WriteMagic(CArchive& ar, const char* magic);
// Reads as many bytes as the magic and its NUL take; false when they are not all there or the
// text differs.
bool ReadMagic(CArchive& ar, const char* magic);
