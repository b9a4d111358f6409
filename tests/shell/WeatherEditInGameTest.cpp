// The weather editor over a running game of scenario 1 in developer mode: the Debug command opens
// it, the developer chooses a zone's weather in its list, and a saved game gives the weather back
// when loaded, shown again when the editor comes forward; saving the loaded game again gives the
// same bytes.
#include <gtest/gtest.h>

#include <string>

#include "core/TurnPhases.h"
#include "editors/WeatherEditFrame.h"
#include "editors/WeatherEditRules.h"
#include "editors/WeatherEditView.h"
#include "platform/ComboBox.h"
#include "platform/Menu.h"
#include "tests/support/GameInProgress.h"

namespace {

class WeatherEditInGameTest : public GameInProgressTest {
protected:
    std::string Saved(const char* name) {
        const std::string path = app.folder / name;
        EXPECT_TRUE(Doc().SaveGameFile(path.c_str()));
        return app.folder.ReadFile(name);
    }
    static CComboBox* ZoneList(CWeatherEditView& view, int zone) {
        return static_cast<CComboBox*>(view.GetDlgItem(static_cast<int>(CWeatherEditRules::ListId(zone))));
    }
    // A closed list moves its selection with the arrow keys.
    void ChooseWeather(CWeatherEditView& view, int zone, int code) {
        ZoneList(view, zone)->SetFocus();
        app.H().Key(VK_HOME);
        for (int i = 0; i < code; ++i)
            app.H().Key(VK_DOWN);
    }
};

TEST_F(WeatherEditInGameTest, AZonesChosenWeatherIsSavedAndLoadedBack) {
    ASSERT_TRUE(StartGame(kOpeningScenario, 7, false, "-qelt"));
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    CMenu* bar = frame->GetMenu();
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->GetMenuState(ID_EDIT_WEATHER, MF_BYCOMMAND), static_cast<UINT>(-1))
        << "the developer's menu bar has the command";
    ASSERT_TRUE(AfxIsCommandEnabled(frame, ID_EDIT_WEATHER));
    frame->SendMessage(WM_COMMAND, ID_EDIT_WEATHER, 0);
    app.H().PumpUntilIdle();
    auto* editor = dynamic_cast<CWeatherEditFrame*>(frame->m_pWeatherEditFrame);
    ASSERT_NE(editor, nullptr);
    CWeatherEditView* view = editor->GetEditView();
    ASSERT_NE(view, nullptr);

    // The turn's weather as drawn, then a typhoon in zone 27 (fog if the turn drew one there)
    // and snow in zone 40 (rain likewise).
    CWeather& weather = Doc().m_Weather;
    EXPECT_EQ(ZoneList(*view, 27)->GetCurSel(), weather.m_anCode[27]);
    const int typhoonOrFog = weather.m_anCode[27] == kWeatherTyphoon ? kWeatherFog : kWeatherTyphoon;
    const int snowOrRain = weather.m_anCode[40] == kWeatherSnow ? kWeatherRain : kWeatherSnow;
    const int untouched = weather.m_anCode[41];
    ChooseWeather(*view, 27, typhoonOrFog);
    ChooseWeather(*view, 40, snowOrRain);
    ASSERT_EQ(weather.m_anCode[27], typhoonOrFog);
    ASSERT_EQ(weather.m_anCode[40], snowOrRain);

    const std::string saved = Saved("weather-edit.save");
    weather.m_anCode[27] = kWeatherFine;
    weather.m_anCode[40] = kWeatherFine;
    ASSERT_NE(Doc().LoadGameFile((app.folder / "weather-edit.save").c_str()), 0);
    EXPECT_EQ(Doc().m_Weather.m_anCode[27], typhoonOrFog);
    EXPECT_EQ(Doc().m_Weather.m_anCode[40], snowOrRain);
    EXPECT_EQ(Doc().m_Weather.m_anCode[41], untouched);

    // The editor, brought forward, shows the loaded weather.
    frame->SetActiveWindow();
    app.H().PumpUntilIdle();
    ZoneList(*view, 27)->SetCurSel(-1);
    editor->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(ZoneList(*view, 27)->GetCurSel(), typhoonOrFog);
    EXPECT_EQ(Saved("weather-edit-again.save"), saved) << "save, load and save give the same bytes";
}

} // namespace
