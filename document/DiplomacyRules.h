#pragma once
// The rules of the diplomacy phase, without a window: the opening events after the wipe, the
// player's commands (at most one per country), and the closing events after the end button. They
// change the scenario header, the bases, ships and forces and the history, and hand the diplomacy
// screen what to show: the text of the message window with the scene code that its OK continues,
// or what to do next (make the map active, end the phase, end the game).
//
// One object lives for one diplomacy screen: it holds the screen's own flags (offers made, aid
// requested ... on this screen), which are all clear at construction. Everything that lasts lies
// in the scenario header.
//
// Countries are diplomacy numbers (DiplomacyCountry of model/SinarioTables.h: 0 kCountryUsa,
// 1 kCountryBritain, 2 kCountryChina, 3 kCountrySoviet, 4 kCountryManchukuo, 5 kCountryIndochina,
// 6 kCountryThailand, 7 kCountryAustralia, 8 kCountryFreeIndia); the command menu's mode is the
// same number. They are not indices into the document's country array (see DiplomacyTheatre).
#include "platform/String.h"

#include <vector>

class CBase;
class CShip;
class CTamrelDoc;
class IRandomSource;

// The document's country array holds theatres beside real countries; these indices are of that
// array, never diplomacy numbers.
namespace DiplomacyTheatre {
inline constexpr int kIndianOceanIndex = 6; // the Indian Ocean operations
inline constexpr int kGermanyIndex = 7;     // the dispatch to Germany
} // namespace DiplomacyTheatre

// Scene codes: what the OK of the message window continues with (CDiplomacyRules::AfterOk).
enum DiplomacyScene : int {
    kSceneSovietEvent = 0,
    kSceneSovietLapse = 1,
    kSceneBritishEvent = 2,
    kSceneBritishLapse = 3,
    kSceneChineseEvent = 4,
    kSceneChineseLapse = 5,
    kSceneAustralianEvent = 6,
    kSceneAustralianLapse = 7,
    kSceneThaiShipsTaken = 8,
    kSceneThaiEvent = 9,
    kSceneThaiClosing = 10,
    kSceneIndochinaShipsTaken = 11,
    kSceneIndochinaEvent = 12,
    kSceneIndochinaClosing = 13,
    kSceneFreeIndiaEvent = 14,
    kSceneFreeIndiaClosing = 15,
    kSceneManchukuoEvent = 16,
    kSceneManchukuoClosing = 17,
    kSceneAlliedDeclaration = 18,
    kSceneUsOffer = 19,
    kSceneUsLapse = 20,
    kSceneBombingAnger = 21,
    kSceneBombingDespair = 22,
    kSceneCommandAnswer = 23,
};

// What the screen does after a call.
enum class DiplomacyNext {
    kShowPage,  // show the page's text; its OK calls AfterOk(page scene)
    kMapActive, // make the map active (the opening chain ended, or a command's answer was read)
    kPhaseDone, // the closing chain ended: post the development step (TRIGGER 13)
    kUsPeace,   // post the ending step with kind 0 (the header holds the US peace type)
    kSurrender, // post the ending step with kind 1
    kUnchanged, // nothing happened: the map stays active and the country's button stays usable
};

struct DiplomacyResult {
    DiplomacyNext next = DiplomacyNext::kUnchanged;
    CString text;          // kShowPage: the message window's text ("\n" separates lines)
    int scene = -1;        // kShowPage: the scene code its OK continues
    int wrapWidth = 46;    // bytes per line of the message window
    int windowWidth = 378; // pixels
    // kMapActive at the end of the opening chain when no opening event was shown: the cursor goes
    // onto the end button.
    bool cursorToEndButton = false;
};

// The commands of the country menus.
enum class DiplomacyCommand {
    kPeaceTalks, // opens the peace dialog: PeaceTalks / CancelPeaceTalks
    kSurrender,
    kMediation, // asks MediationQuestion (Yes/No): on Yes RequestMediation
    kDeclareWar,
    kAnnex,
    kAid, // opens the ship-transfer picker: GiveAid with the picked ship
    kTakeOverShips,
    kAlliance,
    kRecognise,
    kCancel, // the last row: closes the menu, nothing used up
};

// Reason ids of the refusal-message table used by the screen and the menus.
namespace DiplomacyReason {
inline constexpr int kUsed = 259; // a command of this country was used this phase
inline constexpr int kFreeIndiaDissolved = 260;
inline constexpr int kThaiFallen = 261;
inline constexpr int kThaiAnnexed = 262;
inline constexpr int kFreeIndiaNotFormed = 263;
inline constexpr int kIndochinaFallen = 266;
inline constexpr int kIndochinaAnnexed = 267;
inline constexpr int kManchukuoFallen = 268;
inline constexpr int kManchukuoAnnexed = 269;
inline constexpr int kSovietTreaty = 249;
inline constexpr int kNotNeutralWar = 250;
inline constexpr int kNoPeaceOffer = 251;
inline constexpr int kNotAlly = 252;
inline constexpr int kNoAidRequest = 253;
inline constexpr int kNotNeutralAlliance = 254;
inline constexpr int kAllianceUsed = 255;
inline constexpr int kNoShips = 257;
inline constexpr int kNoRecognitionRequest = 258;
inline constexpr int kMediationPending = 264;
inline constexpr int kMediationAskedBefore = 265;
inline constexpr int kMediatorAtWar = 274;
} // namespace DiplomacyReason

class CDiplomacyRules {
public:
    // The rules use the document's header, bases, ships, forces and history, and draw from random.
    // The country buttons start enabled or disabled by the countries' states.
    CDiplomacyRules(CTamrelDoc& doc, IRandomSource& random);

    // --- the event chains
    // The opening chain from its first step (after the wipe): the first event's page, or
    // kMapActive when no event happens at all (cursorToEndButton set).
    DiplomacyResult BeginOpening();
    // The OK of a page with this scene: the next event's page, kMapActive (end of the opening
    // chain, or a command's answer read), kPhaseDone (end of the closing chain). After a ship
    // take-over (scenes 8 and 11) it returns the page of the relation's fall (scene 23).
    DiplomacyResult AfterOk(int scene);
    // The end button in turn mode: the closing chain's first page, or kPhaseDone.
    DiplomacyResult BeginClosing();
    // Some opening event was shown on this screen.
    bool OpeningEventShown() const { return m_bOpeningEventShown; }

    // --- the country buttons and menus (country = diplomacy number)
    // 0 when the country's button is enabled, else the reason id shown in the status line.
    int ButtonReason(int country) const;
    // One reason id per row of the country's menu (0 = allowed); the last row is the cancel row.
    std::vector<int> MenuReasons(int country) const;
    // The command of a menu row; kCancel for a row outside the menu.
    static DiplomacyCommand MenuCommand(int country, int row);

    // Commands without a dialog: declare war, annex, take over ships, alliance, recognise,
    // surrender; kCancel changes nothing. The answer's page (scene 23), kSurrender, or kUnchanged
    // for a command the menu refuses (a row with a reason).
    DiplomacyResult Command(int country, DiplomacyCommand command);

    // The peace dialog's terms (0-3; for the United States the peace type 1-6). Acceptance or
    // rejection page (scene 23), or kUsPeace when the United States accepts.
    DiplomacyResult PeaceTalks(int country, int terms);
    // The peace dialog was cancelled: nothing changes but the command is used up.
    void CancelPeaceTalks(int country);

    // The chance in per cent that the United States talks with this mediator (1, 2, 3 or 7).
    int MediationChance(int country) const;
    // The foreign minister's assessment, already wrapped at 40 bytes, for a Yes/No question
    // (default No). No: nothing happens.
    CString MediationQuestion(int country) const;
    // Yes to the question: the ambassador's answer (scene 23); a refusal leaves the button usable.
    DiplomacyResult RequestMediation(int country);

    // The aid command's picker returned this ship (null = cancelled): it leaves the game and the
    // aid request is answered. A ship no longer in the document changes nothing (kUnchanged).
    // No message: kMapActive on success.
    DiplomacyResult GiveAid(int country, CShip* ship);

    // 0-5: how much the United States would concede at talks now.
    int UsAcceptanceLevel() const;

private:
    // A step of a chain: true when it shows a page (filled into result).
    using Step = bool (CDiplomacyRules::*)(DiplomacyResult& result);
    template <size_t N>
    bool RunStepsFrom(const Step (&steps)[N], int from, DiplomacyResult& result);
    // Runs the opening (closing) chain from its step index until a step shows a page.
    DiplomacyResult RunOpening(int from);
    DiplomacyResult RunClosing(int from);

    bool SovietEvents(DiplomacyResult& result);
    bool BritishEvents(DiplomacyResult& result);
    bool ChineseEvents(DiplomacyResult& result);
    bool ManchukuoEvents(DiplomacyResult& result);
    bool IndochinaEvents(DiplomacyResult& result);
    bool ThaiEvents(DiplomacyResult& result);
    bool AustralianEvents(DiplomacyResult& result);
    bool FreeIndiaEvents(DiplomacyResult& result);
    bool AlliedDeclarations(DiplomacyResult& result);
    bool UsOffers(DiplomacyResult& result);

    bool SovietOfferLapse(DiplomacyResult& result);
    bool BritishOfferLapse(DiplomacyResult& result);
    bool ChineseOfferLapse(DiplomacyResult& result);
    bool ManchukuoAidLapse(DiplomacyResult& result);
    bool IndochinaAidLapse(DiplomacyResult& result);
    bool ThaiTurnEnd(DiplomacyResult& result);
    bool AustralianOfferLapse(DiplomacyResult& result);
    bool FreeIndiaLapse(DiplomacyResult& result);
    bool UsOfferLapse(DiplomacyResult& result);
    bool BombingAnger(DiplomacyResult& result);
    bool BombingDespair(DiplomacyResult& result);

    // The countdown after a peace with country 1, 2, 3 or 7; true when it ended now (page shown).
    bool WithdrawalStep(int country, DiplomacyResult& result);
    // Aid not given, or ships taken: relation - (20 + roll of 6); the fall at 0.
    CString LowerRelation(int country, const char* lowered);
    CString GovernmentFalls(int country);
    void FreeIndiaDissolves();
    void AddHistory(int type, int outcome = -1);
    DiplomacyResult Answer(const CString& text);
    void UseButton(int country);
    bool IsJapanese(int name) const;
    bool IsJapanOrDemilitarised(int name) const;
    DiplomacyResult ConcludePeace(int country, int terms);
    DiplomacyResult RejectPeace(int country);
    void RemoveBritishTheatreShips();

    CTamrelDoc& m_Doc;
    IRandomSource& m_Random;
    // The named bases the rules test, looked up once; null = not in the scenario = not held.
    std::vector<CBase*> m_apNamed;

    // Per-screen flags.
    bool m_bSovietOffer = false;
    bool m_bSovietTermsRejected = false;
    bool m_bBritishOffer = false;
    bool m_bChineseOffer = false;
    bool m_bAustralianOffer = false;
    bool m_bThaiAid = false;
    bool m_bThaiAllianceUsed = false;
    bool m_bIndochinaAid = false;
    bool m_bFreeIndiaRecognition = false;
    bool m_bFreeIndiaAid = false;
    bool m_bManchukuoAid = false;
    bool m_bMediationRequested = false;
    bool m_bUsTalksOffered = false;
    bool m_bOpeningEventShown = false;
    int m_anButtonReason[9] = {};
};
