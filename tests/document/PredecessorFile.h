#pragma once
// A scenario file of the predecessor game written byte by byte in its layout, for the import's
// tests and fuzz seeds: every record starts unused (no name, location -1), and a test fills in what
// it needs.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "document/PredecessorImport.h"

class PredecessorFile {
public:
    // Block offsets in file order.
    static constexpr size_t kAir = 0;
    static constexpr size_t kClasses = kAir + predecessor::kAirRecords * predecessor::kAirRecordSize;
    static constexpr size_t kBases = kClasses + predecessor::kClassRecords * predecessor::kClassRecordSize;
    static constexpr size_t kShips = kBases + predecessor::kBaseRecords * predecessor::kBaseRecordSize;
    static constexpr size_t kAirGroups = kShips + predecessor::kShipRecords * predecessor::kShipRecordSize;
    static constexpr size_t kTurn = kAirGroups + predecessor::kAirGroupRecords * predecessor::kAirGroupRecordSize;
    static constexpr size_t kScenarioId = kTurn + 4;
    static constexpr size_t kFirstTurn = kScenarioId + 2;
    static constexpr size_t kLastTurn = kFirstTurn + 6;
    static constexpr size_t kCommandsLeft = kLastTurn + 6;
    static constexpr size_t kCommandSkip = kCommandsLeft + 2;
    static constexpr size_t kInterceptionSkip = kCommandSkip + 1;
    static constexpr size_t kScenarioName = kInterceptionSkip + 1;
    static constexpr size_t kFirstDevelopment = kScenarioName + predecessor::kScenarioNameBytes;
    static constexpr size_t kSecondDevelopment = kFirstDevelopment + 2 * predecessor::kFirstDevelopmentWords;
    static constexpr size_t kFleets = kSecondDevelopment + 2 * predecessor::kSecondDevelopmentWords + 8;
    static constexpr size_t kSubForces = kFleets + predecessor::kFleetRecords * predecessor::kFleetRecordSize;
    static constexpr size_t kWeather = kSubForces + predecessor::kSubForceRecords * predecessor::kSubForceRecordSize;
    static constexpr size_t kResearch = kWeather + predecessor::kWeatherBytes;
    static constexpr size_t kAircrewSkill =
        kResearch + predecessor::kResearchBytes + predecessor::kAlliedTechnologyBytes + predecessor::kAtomicBombBytes;
    static constexpr size_t kRailways = kAircrewSkill + predecessor::kAircrewSkillBytes + 640;
    static constexpr size_t kRailwayBuild = kRailways + 4 * predecessor::kRailwayRecords;
    static constexpr size_t kCorpsStock = kRailwayBuild + 6 + 889;
    static_assert(kCorpsStock + 8 + 4 == predecessor::kFileSize);

    PredecessorFile() : m_bytes(predecessor::kFileSize, 0) {
        for (int i = 0; i < predecessor::kShipRecords; ++i)
            Word(kShips + static_cast<size_t>(i) * predecessor::kShipRecordSize, -1);
        for (int k = 0; k < predecessor::kFleetRecords; ++k)
            Word(kFleets + static_cast<size_t>(k) * predecessor::kFleetRecordSize, -1);
        for (int k = 0; k < predecessor::kSubForceRecords; ++k)
            Word(kSubForces + static_cast<size_t>(k) * predecessor::kSubForceRecordSize, -1);
        for (int i = 0; i < predecessor::kRailwayRecords; ++i)
            Word(kRailways + 4 * static_cast<size_t>(i), -1);
        Word(kRailwayBuild, -1);
        Word(kScenarioId, 1);
        for (int j = 0; j < predecessor::kBaseRecords; ++j)
            Text(kBases + static_cast<size_t>(j) * predecessor::kBaseRecordSize, "基地" + std::to_string(j));
    }

    void Word(size_t offset, int value) {
        m_bytes[offset] = static_cast<unsigned char>(value & 0xFF);
        m_bytes[offset + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
    }
    void Byte(size_t offset, int value) { m_bytes[offset] = static_cast<unsigned char>(value); }
    // The bytes of the text (as compiled, Shift-JIS) and a NUL.
    void Text(size_t offset, const std::string& text) {
        std::memcpy(m_bytes.data() + offset, text.c_str(), text.size() + 1);
    }

    static size_t AirRecord(int j) { return kAir + static_cast<size_t>(j) * predecessor::kAirRecordSize; }
    static size_t ClassRecord(int c) { return kClasses + static_cast<size_t>(c) * predecessor::kClassRecordSize; }
    static size_t BaseRecord(int i) { return kBases + static_cast<size_t>(i) * predecessor::kBaseRecordSize; }
    static size_t ShipRecord(int i) { return kShips + static_cast<size_t>(i) * predecessor::kShipRecordSize; }

    // A named type record; a class record also gets its old ship type (byte 13).
    void NameAir(int j, const std::string& name) { Text(AirRecord(j), name); }
    void NameClass(int c, const std::string& name, int oldType) {
        Text(ClassRecord(c), name);
        Byte(ClassRecord(c) + 13, oldType);
    }
    // A ship of the class index lying at the location code, afloat.
    void PlaceShip(int i, int location, int classIndex, int nameId) {
        const size_t at = ShipRecord(i);
        Word(at, location);
        Byte(at + 2, 10); // afloat
        Word(at + 4, nameId);
        Byte(at + 6, classIndex);
        Word(at + 8, 2);
        Byte(at + 18, 255);
        Byte(at + 22, 255);
    }

    const std::vector<unsigned char>& Bytes() const { return m_bytes; }
    std::string String() const { return std::string(m_bytes.begin(), m_bytes.end()); }

private:
    std::vector<unsigned char> m_bytes;
};
