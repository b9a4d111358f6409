#pragma once
// What the dock dialogs offer and refuse: the eight work buttons of a dock, the docks that may
// assist or be released from an emergency work, and the ships of the port that may enter a dock.
// Each refusal is a code of the refusal-text table, 0 when allowed.
#include <vector>

#include "document/DockTable.h"

class CBase;
class CShip;
class CTamrelDoc;

// Refusal codes of the docks.
constexpr int kRefusalDockInUse = 51;            // "このドックは使用中です"
constexpr int kRefusalNoOtherClass = 52;         // "他の艦型へは改装できません"
constexpr int kRefusalHullIncomplete = 53;       // "下部ステップが完全でないため、\n出渠はできません"
constexpr int kRefusalClassNotDocked = 54;       // "この艦型は入渠できません"
constexpr int kRefusalAlreadyStopped = 55;       // "既に未工事です"
constexpr int kRefusalDockAssisting = 56;        // "このドックは緊急工事の支援をしています"
constexpr int kRefusalDockWorking = 57;          // "このドックは工事を行っています"
constexpr int kRefusalEmptyDock = 58;            // "未使用ドックでは指定できません"
constexpr int kRefusalUndamaged = 59;            // "損害は受けていません"
constexpr int kRefusalEmergencyInProgress = 60;  // "緊急工事中です"
constexpr int kRefusalMerchantEmergency = 61;    // "商船は緊急工事をできません"
constexpr int kRefusalSmallShipEmergency = 62;   // "小型艦は緊急工事をできません"
constexpr int kRefusalSubmarineEmergency = 63;   // "潜水艦は緊急工事をできません"
constexpr int kRefusalNoShipsInPort = 69;        // "在泊艦がいません"
constexpr int kRefusalUnderRepair = 76;          // "修理中です"

// The work buttons in the dialog's order.
enum DockWorkButton {
    kDockButtonRepair,
    kDockButtonRefit,
    kDockButtonNewBuild,
    kDockButtonScrap,
    kDockButtonUndock,
    kDockButtonResume,
    kDockButtonEmergency,
    kDockButtonStop,
    kDockButtonCount
};

// The order code each button gives (emergency work: the request; a release is kDockWorkEmergencyLifted).
extern const int kDockButtonOrders[kDockButtonCount];

struct DockButtonState {
    bool enabled = false;
    int refusal = 0;
};

// The buttons of dock `dock` of the yard, whose table the caller loaded.
void ComputeDockWorkButtons(const CTamrelDoc& doc, const CBase& yard, const DockTable& table, int dock,
                            DockButtonState buttons[kDockButtonCount]);

// What the emergency-work button of a docked ship does.
enum class EmergencyStep {
    AskRelease,    // the ship's only assisting dock: ask "緊急修理を解除しますか？" and release it
    ChooseRelease, // choose which assisting dock to release
    ChooseAssist,  // choose the dock that is to assist
};
EmergencyStep GetEmergencyStep(const DockTable& table, const CShip& ship);
// The assisting dock that an undocking ship gives up: -1 without an assist dock, the only
// assisting dock when there is one, kChooseReleaseDock when the player must choose.
constexpr int kChooseReleaseDock = -2;
int GetUndockReleaseDock(const DockTable& table, const CShip& ship);

// The assist dialog's list for the ship in dock `dock`.
enum AssistMode { kAssistRequest = 0, kAssistRelease = 1 };
struct AssistChoice {
    int dock = -1;
    int refusal = 0;
};
std::vector<AssistChoice> ListAssistDocks(const DockTable& table, int dock, int mode);
// A request for a dock whose ship is working asks first whether that ship is to stop.
bool AssistNeedsStopQuestion(const DockTable& table, int chosen);

// The ships-in-port dialog: the afloat ships of the yard's port, and why one may not enter.
enum PortShipMode { kPortShipRefit = 0, kPortShipRepair = 1, kPortShipScrap = 2 };
void CollectPortShips(const CTamrelDoc& doc, const CBase& yard, CShipArray& ships);
int GetPortShipRefusal(const CTamrelDoc& doc, const CShip& ship, int factoryKind, int mode);
