// The developer editors together over a running game of scenario 1 in developer mode: through
// their forms an aircraft type a base holds, a class with ships and a garrisoned land weapon are
// deleted, a type is added and moved, a zone's weather, a railway and a construction schedule entry
// are set; nothing holds a deleted type, the saved game gives every edit back, a game saved, loaded
// and saved again is the same file, and two turns play on with the world whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/TurnPhases.h"
#include "editors/AirEditFrame.h"
#include "editors/AirEditRules.h"
#include "editors/AirEditView.h"
#include "editors/ClassEditFrame.h"
#include "editors/ClassEditView.h"
#include "editors/CorpsEditFrame.h"
#include "editors/CorpsEditRules.h"
#include "editors/CorpsEditView.h"
#include "editors/ShipProductEditFrame.h"
#include "editors/ShipProductEditView.h"
#include "editors/TrainEditFrame.h"
#include "editors/TrainEditView.h"
#include "editors/WeatherEditFrame.h"
#include "editors/WeatherEditRules.h"
#include "editors/WeatherEditView.h"
#include "industry/Train.h"
#include "industry/TrainArray.h"
#include "industry/UsaShipProduct.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/Ship.h"
#include "platform/ComboBox.h"
#include "tests/support/FormInput.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/TypeHolders.h"

namespace developer_editors_in_game_test {

class DeveloperEditorsInGameTest : public GameInProgressTest {
protected:
    std::string Saved(const char* name) {
        const std::string path = app.folder / name;
        EXPECT_TRUE(Doc().SaveGameFile(path.c_str()));
        return app.folder.ReadFile(name);
    }
    // The Debug command of the editor, and its frame.
    CFrameWnd* Open(UINT command, CFrameWnd* CMainFrame::*slot) {
        CMainFrame* frame = app.Frame();
        EXPECT_TRUE(AfxIsCommandEnabled(frame, command)) << command;
        frame->SendMessage(WM_COMMAND, command, 0);
        app.H().PumpUntilIdle();
        return frame->*slot;
    }
    void TypeInto(CWnd& view, UINT id, const std::string& keys) { TypeIntoControl(app.H(), view, id, keys.c_str()); }
    // A closed list moves its selection with the arrow keys.
    void ChooseItem(CWnd& view, UINT id, int item) { ChooseComboItem(app.H(), view, id, item); }
    void Press(CWnd& view, UINT id) { PressControl(app.H(), view, id); }
    // The highest index of a type some base holds, by the lists of every base; -1 for none.
    template <class Array, class Held> int LastHeldType(const Array& types, Held held) {
        int last = -1;
        for (int i = 0; i < Doc().m_BaseArray.GetSize(); ++i)
            if (const CBase* base = Doc().m_BaseArray.GetAtOrNull(i))
                for (const void* type : held(*base))
                    last = std::max(last, types.IndexOfObject(static_cast<const CObject*>(type)));
        return last;
    }
    std::vector<int> ShipsOf(const CClass* shipClass) {
        std::vector<int> ships;
        for (int i = 0; i < Doc().m_ShipArray.GetSize(); ++i)
            if (Doc().m_ShipArray.GetAtOrNull(i)->m_pClass == shipClass) ships.push_back(i);
        return ships;
    }
    std::vector<CString> Names(const CObArrayOwner& types, CString (*name)(const CObject*)) {
        std::vector<CString> names;
        for (int i = 0; i < types.GetSize(); ++i)
            names.push_back(name(types.GetAtOrNull(i)));
        return names;
    }
    static CString AirName(const CObject* type) { return static_cast<const CAir*>(type)->m_strShortName; }
    static CString ClassName(const CObject* type) { return static_cast<const CClass*>(type)->m_strName; }
    static CString CorpsName(const CObject* type) { return static_cast<const CCorps*>(type)->m_strName; }
};

TEST_F(DeveloperEditorsInGameTest, EditsThroughEveryFormAreSavedLoadedBackAndPlayedOn) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CTamrelDoc& doc = Doc();

    // An aircraft type a base holds goes; a new one comes and moves up one place.
    const int airDeleted = LastHeldType(doc.m_AirArray, [](const CBase& base) {
        std::vector<const void*> held;
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot)
            if (const CAir* type = base.m_AirList.GetAir(slot)) held.push_back(type);
        return held;
    });
    ASSERT_GE(airDeleted, 1);
    auto* airFrame = dynamic_cast<CAirEditFrame*>(Open(ID_EDIT_AIR, &CMainFrame::m_pAirEditFrame));
    ASSERT_NE(airFrame, nullptr);
    CAirEditView& air = *airFrame->GetEditView();
    const CAir* airType = doc.m_AirArray.GetAtOrNull(airDeleted);
    ASSERT_FALSE(CollectTypeHolders(doc).HoldersOf(airType).empty());
    TypeInto(air, CAirEditRules::kIdEdit, std::to_string(airDeleted));
    ASSERT_EQ(air.GetCurrentIndex(), airDeleted);
    Press(air, CAirEditRules::kDelete);
    EXPECT_EQ(doc.m_AirArray.IndexOfObject(airType), -1);
    EXPECT_EQ(CollectTypeHolders(doc).HoldersOf(airType), std::set<std::string>{});
    const int airCount = doc.m_AirArray.GetSize();
    Press(air, CAirEditRules::kAppend);
    ASSERT_EQ(doc.m_AirArray.GetSize(), airCount + 1);
    TypeInto(air, CAirEditRules::kShortName, "Kaiten");
    Press(air, CAirEditRules::kUp);
    ASSERT_EQ(AirName(doc.m_AirArray.GetAtOrNull(airCount - 1)), CString("Kaiten"));

    // A class with ships goes; its ships become class 0's. Past index 152, whose class a loaded
    // game gives the numbered names.
    int classDeleted = -1;
    for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i) {
        const int index = doc.m_ClassArray.IndexOfObject(doc.m_ShipArray.GetAtOrNull(i)->m_pClass);
        if (index > 152 && (classDeleted < 0 || index < classDeleted)) classDeleted = index;
    }
    ASSERT_GT(classDeleted, 0);
    auto* classFrame = dynamic_cast<CClassEditFrame*>(Open(ID_EDIT_CLASS, &CMainFrame::m_pClassEditFrame));
    ASSERT_NE(classFrame, nullptr);
    CClassEditView& classes = *classFrame->GetEditView();
    const CClass* shipClass = doc.m_ClassArray.GetAtOrNull(classDeleted);
    std::vector<int> heirs = ShipsOf(doc.m_ClassArray.GetAtOrNull(0));
    const std::vector<int> orphans = ShipsOf(shipClass);
    ASSERT_FALSE(orphans.empty());
    heirs.insert(heirs.end(), orphans.begin(), orphans.end());
    std::sort(heirs.begin(), heirs.end());
    TypeInto(classes, CClassEditView::kIdEdit, std::to_string(classDeleted));
    ASSERT_EQ(classes.GetCurrentIndex(), classDeleted);
    Press(classes, CClassEditView::kDelete);
    EXPECT_EQ(doc.m_ClassArray.IndexOfObject(shipClass), -1);
    EXPECT_EQ(CollectTypeHolders(doc).HoldersOf(shipClass), std::set<std::string>{});
    EXPECT_EQ(ShipsOf(doc.m_ClassArray.GetAtOrNull(0)), heirs);

    // A garrisoned land weapon goes.
    const int corpsDeleted = LastHeldType(doc.m_CorpsArray, [](const CBase& base) {
        std::vector<const void*> held;
        for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot)
            if (const CCorps* type = base.m_CorpsList.GetCorps(slot)) held.push_back(type);
        return held;
    });
    ASSERT_GE(corpsDeleted, 1);
    auto* corpsFrame = dynamic_cast<CCorpsEditFrame*>(Open(ID_EDIT_LAND_WEAPON, &CMainFrame::m_pCorpsEditFrame));
    ASSERT_NE(corpsFrame, nullptr);
    CCorpsEditView& corps = *corpsFrame->GetEditView();
    const CCorps* corpsType = doc.m_CorpsArray.GetAtOrNull(corpsDeleted);
    TypeInto(corps, CCorpsEditRules::kIdEdit, std::to_string(corpsDeleted));
    ASSERT_EQ(corps.GetCurrentIndex(), corpsDeleted);
    Press(corps, CCorpsEditRules::kDelete);
    EXPECT_EQ(doc.m_CorpsArray.IndexOfObject(corpsType), -1);
    EXPECT_EQ(CollectTypeHolders(doc).HoldersOf(corpsType), std::set<std::string>{});

    // Zone 27's weather: a typhoon, or fog when the turn drew a typhoon there.
    auto* weatherFrame = dynamic_cast<CWeatherEditFrame*>(Open(ID_EDIT_WEATHER, &CMainFrame::m_pWeatherEditFrame));
    ASSERT_NE(weatherFrame, nullptr);
    const int zoneWeather = doc.m_Weather.m_anCode[27] == kWeatherTyphoon ? kWeatherFog : kWeatherTyphoon;
    ChooseItem(*weatherFrame->GetEditView(), CWeatherEditRules::ListId(27), zoneWeather);
    ASSERT_EQ(doc.m_Weather.m_anCode[27], zoneWeather);

    // A railway between bases 40 and 41 on line row 9.
    auto* trainFrame = dynamic_cast<CTrainEditFrame*>(Open(ID_EDIT_RAILWAY, &CMainFrame::m_pTrainEditFrame));
    ASSERT_NE(trainFrame, nullptr);
    CTrainEditView& trains = *trainFrame->GetEditView();
    const int railways = doc.m_TrainArray.GetSize();
    Press(trains, CTrainEditView::kAddButton);
    ChooseItem(trains, CTrainEditView::kBase1, 40);
    ChooseItem(trains, CTrainEditView::kBase2, 41);
    TypeInto(trains, CTrainEditView::kLineRow, "9");
    ASSERT_EQ(doc.m_TrainArray.GetSize(), railways + 1);

    // A US construction schedule entry: pool name 3, class 1, July 1943, period 4 (turn 193).
    auto* scheduleFrame =
        dynamic_cast<CShipProductEditFrame*>(Open(ID_EDIT_US_SHIP_SCHEDULE, &CMainFrame::m_pUsaShipProductEditFrame));
    ASSERT_NE(scheduleFrame, nullptr);
    CShipProductEditView& schedule = *scheduleFrame->GetEditView();
    const int entries = doc.m_UsShipSchedule.GetSize();
    Press(schedule, CShipProductEditView::kAdd);
    ASSERT_EQ(doc.m_UsShipSchedule.GetSize(), entries + 1);
    ChooseItem(schedule, CShipProductEditView::kShipName, 3);
    ChooseItem(schedule, CShipProductEditView::kClass, 1);
    TypeInto(schedule, CShipProductEditView::kYear, "1943");
    TypeInto(schedule, CShipProductEditView::kMonth, "7");
    TypeInto(schedule, CShipProductEditView::kPeriod, "4");
    const CString scheduledClass = ClassName(doc.m_ClassArray.GetAtOrNull(1));
    ASSERT_EQ(doc.m_UsShipSchedule.GetAtOrNull(entries)->m_nTurn, 193);

    const std::vector<CString> airNames = Names(doc.m_AirArray, AirName);
    const std::vector<CString> classNames = Names(doc.m_ClassArray, ClassName);
    const std::vector<CString> corpsNames = Names(doc.m_CorpsArray, CorpsName);
    const std::string saved = Saved("developer-edits.save");
    ASSERT_NE(doc.LoadGameFile((app.folder / "developer-edits.save").c_str()), 0);
    EXPECT_EQ(Names(doc.m_AirArray, AirName), airNames);
    EXPECT_EQ(Names(doc.m_ClassArray, ClassName), classNames);
    EXPECT_EQ(Names(doc.m_CorpsArray, CorpsName), corpsNames);
    EXPECT_EQ(ShipsOf(doc.m_ClassArray.GetAtOrNull(0)), heirs);
    EXPECT_EQ(doc.m_Weather.m_anCode[27], zoneWeather);
    ASSERT_EQ(doc.m_TrainArray.GetSize(), railways + 1);
    const CTrain* railway = doc.m_TrainArray.GetAtOrNull(railways);
    EXPECT_EQ(doc.GetBaseIndex(railway->m_pBase1), 40);
    EXPECT_EQ(doc.GetBaseIndex(railway->m_pBase2), 41);
    EXPECT_EQ(railway->m_nSection, 9);
    ASSERT_EQ(doc.m_UsShipSchedule.GetSize(), entries + 1);
    const CUsaShipProduct* entry = doc.m_UsShipSchedule.GetAtOrNull(entries);
    EXPECT_EQ(entry->m_nShipNameIndex, 3);
    EXPECT_EQ(ClassName(entry->m_pClass), scheduledClass);
    EXPECT_EQ(entry->m_nTurn, 193);
    EXPECT_EQ(Saved("developer-edits-again.save"), saved) << "save, load and save give the same file";

    // The game goes on without the deleted types, the world whole after each turn.
    const CPlayDriver::Outcome outcome = driver->PlayTurns(2);
    EXPECT_EQ(outcome.turnsPlayed, 2) << outcome.stopReason;
    EXPECT_TRUE(outcome.AllWhole()) << outcome.Describe();
}

} // namespace developer_editors_in_game_test
