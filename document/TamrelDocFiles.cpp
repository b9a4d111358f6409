// The document's file operations: the game-file routines with this document as the game.
#include "document/GameFile.h"
#include "document/TamrelDoc.h"

void CTamrelDoc::WriteGameArchive(CArchive& ar) { ::WriteGameArchive(*this, ar); }
BOOL CTamrelDoc::ReadGameArchive(CArchive& ar) { return ::ReadGameArchive(*this, ar) ? TRUE : FALSE; }
bool CTamrelDoc::SaveGameFile(const char* path) { return ::SaveGameFile(*this, path); }
bool CTamrelDoc::SaveSaveSlot(int slot) { return ::SaveSaveSlot(*this, slot); }
bool CTamrelDoc::SaveScenarioFile(const char* path) { return ::SaveScenarioFile(*this, path); }
int CTamrelDoc::LoadGameFile(const char* path) { return ::LoadGameFile(*this, path); }
int CTamrelDoc::LoadSaveSlot(int slot) { return ::LoadSaveSlot(*this, slot); }
int CTamrelDoc::LoadScenarioFile(const char* path) { return ::LoadScenarioFile(*this, path); }
int CTamrelDoc::LoadScenarioNumber(int number) { return ::LoadScenarioNumber(*this, number); }
std::unique_ptr<CSinarioHeader> CTamrelDoc::ReadGameFileHeader(const char* path) { return ::ReadGameFileHeader(path); }
std::unique_ptr<CSinarioHeader> CTamrelDoc::ReadSaveHeader(int slot) { return ::ReadSaveHeader(slot); }
bool CTamrelDoc::DeleteSaveSlot(int slot) { return ::DeleteSaveSlot(slot); }
