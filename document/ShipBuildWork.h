#pragma once
// The shipbuilding step's rules: the yards of the map, the dock orders the player gives, the
// completion notices, the yard extensions and the turn's dock work when the step ends. The
// shipyard screen holds one for the step and calls it; nothing here opens a window: the player is
// told through core's notices.
#include <vector>

#include "document/DockTable.h"
#include "industry/FactoryExtension.h"

class CBase;
class CShip;
class CTamrelDoc;

// Refusal codes of the shipyard screen, besides the extension's own.
constexpr int kRefusalAlliedTerritory = 64;   // "連合国領です"
constexpr int kRefusalExtensionSet = 65;      // "工場増築は設定されています。（…）"
constexpr int kRefusalExtensionNotSet = 66;   // "工場の増築は設定されていません"
constexpr int kRefusalDemilitarised = 273;    // "非武装根拠地です"

// What the dock work dialog returns with OK: the order (a dock work code 0-8), its ship and the
// dock that goes with it (the assist dock to request or to release, or -1).
struct DockOrder {
    int order = -1;
    CShip* ship = nullptr;
    int dock = -1;
};

class CShipBuildWork {
public:
    explicit CShipBuildWork(CTamrelDoc& doc) : m_doc(doc) {}

    // Every main-map base with docks, in base order, whoever holds it. In the yards Japan holds,
    // assist links to docks lost since the last turn are dropped and a ship left in a lost dock
    // leaves it (see UndockFromLostDock). The extension flags start cleared.
    void CollectYards();
    int GetYardCount() const { return static_cast<int>(m_yards.size()); }
    CBase* GetYard(int index) const;

    // "工事完了" for every finished ship still in a dock of a Japanese yard.
    void AnnounceCompletedWork() const;

    // Applies an order the dock work dialog returned for dock `dock` of the yard; the table is the
    // yard's and is kept up to date. Afterwards a force left without ships by the order goes.
    void OrderDockWork(CBase& yard, DockTable& table, int dock, const DockOrder& order);

    // The turn's work of every Japanese yard in list order; an extended yard does no dock work.
    void RunDockWork();
    // The yard pays for its extension and grows; the conditions were tested when it was set.
    void ExecuteExtension(int yardIndex);

    bool IsExtensionSet(int yardIndex) const;
    // 0 when the yard's extension may be set now (period: of the current turn), else the refusal.
    int GetExtensionRefusal(int yardIndex, int period) const;
    // False, and nothing set, when refused.
    bool SetExtension(int yardIndex, int period);
    void ClearExtension(int yardIndex);

    // A ship in a dock that no longer exists leaves it: a finished hull stays afloat in the port;
    // an unfinished new construction (or a ship being broken up) is broken up at once with its
    // iron refunded; a repair or refit stops and the ship goes afloat. Its assist dock, if any,
    // resumes its own work. The player is told.
    void UndockFromLostDock(CBase& yard, CShip& ship);

private:
    void RunYardWork(CBase& yard);
    void ScrapNow(DockTable& table, int dock, CShip& ship);
    void RecordNewShip(CBase& yard, const CShip& ship);
    // The ship leaves its assist dock h: the ship in h resumes.
    static void ResumeShipIn(DockTable& table, int h);
    // Every docked ship served by dock `from` is served by dock `to` instead.
    static void ReassignAssist(DockTable& table, int from, int to);

    CTamrelDoc& m_doc;
    std::vector<CBase*> m_yards;
    std::vector<bool> m_extension;
};
