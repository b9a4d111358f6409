// The document's file operations: the game-file routines with this document as the game.
#include "document/GameFile.h"
#include "document/TamrelDoc.h"

// Hands each call to the global routine of the same name, passing *this where the routine works on
// a whole game. Results come back unchanged except in ReadGameArchive, which turns the routine's
// answer into the TRUE or FALSE of a BOOL. The header reads and the slot deletion pass no
// document, so they can be asked for without touching the game held here.
void CTamrelDoc::WriteGameArchive(CArchive& ar) { ::WriteGameArchive(*this, ar); }
BOOL CTamrelDoc::ReadGameArchive(CArchive& ar) { return ::ReadGameArchive(*this, ar) ? TRUE : FALSE; }
bool CTamrelDoc::SaveGameFile(const char* path) { return ::SaveGameFile(*this, path); }
bool CTamrelDoc::SaveSaveSlot(int slot) { return ::SaveSaveSlot(*this, slot); }
bool CTamrelDoc::SaveScenarioFile(const char* path) { return ::SaveScenarioFile(*this, path); }
int CTamrelDoc::LoadGameFile(const char* path, CString* damage) { return ::LoadGameFile(*this, path, damage); }
int CTamrelDoc::LoadSaveSlot(int slot, CString* damage) { return ::LoadSaveSlot(*this, slot, damage); }
int CTamrelDoc::LoadScenarioFile(const char* path, CString* damage) { return ::LoadScenarioFile(*this, path, damage); }
int CTamrelDoc::LoadScenarioNumber(int number, CString* damage) { return ::LoadScenarioNumber(*this, number, damage); }
// The leading :: matters here: the parameters match the member's own, so without it the call would
// recurse endlessly.
std::unique_ptr<CSinarioHeader> CTamrelDoc::ReadGameFileHeader(const char* path) { return ::ReadGameFileHeader(path); }
std::unique_ptr<CSinarioHeader> CTamrelDoc::ReadSaveHeader(int slot) { return ::ReadSaveHeader(slot); }
bool CTamrelDoc::DeleteSaveSlot(int slot) { return ::DeleteSaveSlot(slot); }
