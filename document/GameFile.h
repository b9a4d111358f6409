#pragma once
// Saved games and scenario files: one format for both, told apart only by the magic in front of
// it. After the magic comes the game record: the scenario header, the format version, then every
// member of the document in a fixed order, each in its own record. Saved references between
// objects are indices; the link passes turn pointers into indices before writing and back after
// reading, and a set of repairs brings games saved by older versions of the game up to date.
//
// A load either replaces the whole game or leaves it exactly as it was: the record is first read
// into a scratch document, and only when that succeeds is it read into the running one. A save
// goes to a scratch file beside the slot and takes the slot's name only once it is complete.
#include <cstdint>
#include <memory>

#include "platform/String.h"

class CArchive;
class CShipNameArray;
class CSinarioHeader;
class CTamrelDoc;

constexpr int kGameFileVersion = 6;
constexpr int kSaveSlotCount = 200;
// The largest file a game can be. A game of 10,000 ships, 1,000 forces and 33,000 history entries
// (more ships than the name pool and its numbered series ever name, and more history than a long
// campaign's 700 turns record) saves to 7 MB; 64 MiB leaves nine times that. A larger file is
// refused as damaged before it is read.
constexpr std::uint64_t kMaxGameFileSize = std::uint64_t{64} << 20;
// Both written with their terminating NUL.
constexpr char kSaveFileMagic[] = "TAMREL DATAFILE";
constexpr char kScenarioFileMagic[] = "TAMREL SINARIO";

// "kvr%d.save" and "kvrsnr%d.snr" in the program folder.
CString MakeSaveSlotPath(int slot);
CString MakeScenarioPath(int number);

// The game record with the ship-name pool of the running program. The archive's document becomes
// the document.
void WriteGameArchive(CTamrelDoc& doc, CArchive& ar);
void WriteGameArchive(CTamrelDoc& doc, CShipNameArray& pool, CArchive& ar);

// Reads the game record from the rest of the archive, then runs the link passes and the repairs.
// False when the record is truncated or damaged, when bytes follow its end (the writer puts none
// there) or when the rest of the archive is longer than kMaxGameFileSize: the document and the
// pool are then untouched, and error, when given, receives the framework's text for what went
// wrong.
bool ReadGameArchive(CTamrelDoc& doc, CArchive& ar, CString* error = nullptr);
bool ReadGameArchive(CTamrelDoc& doc, CShipNameArray& pool, CArchive& ar, CString* error = nullptr);

// False when the file could not be written; a slot that held a game then still holds it.
bool SaveGameFile(CTamrelDoc& doc, const char* path);
bool SaveScenarioFile(CTamrelDoc& doc, const char* path);
bool SaveSaveSlot(CTamrelDoc& doc, int slot);

// 1 when the game was loaded. 0 when the file cannot be opened, its magic does not match, it is
// larger than kMaxGameFileSize (not read at all) or its record is damaged; the game is then unchanged, and damage, when
// given, receives the framework's text for a damaged record (it stays as it was otherwise).
int LoadGameFile(CTamrelDoc& doc, const char* path, CString* damage = nullptr);
int LoadScenarioFile(CTamrelDoc& doc, const char* path, CString* damage = nullptr);
int LoadSaveSlot(CTamrelDoc& doc, int slot, CString* damage = nullptr);
int LoadScenarioNumber(CTamrelDoc& doc, int number, CString* damage = nullptr);

// Only the header record of a save, for the slot list; null when the file cannot be opened, is
// no save or breaks off inside the header.
std::unique_ptr<CSinarioHeader> ReadGameFileHeader(const char* path);
std::unique_ptr<CSinarioHeader> ReadSaveHeader(int slot);

// Deletes the slot's file. When that fails (also when there is no file) the player is told
// "ファイルの削除に失敗しました" and the result is false.
bool DeleteSaveSlot(int slot);
