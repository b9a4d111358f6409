#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "platform/FolderUpdate.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Wnd.h"
#include "shell/MessageDlg.h"
#include "shell/RegisteredMessages.h"
#include "tests/shell/AppStart.h"
#include "tests/shell/TriggerCountingWnd.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace {

TEST(AppTest, OnlyTheExactSwitchTurnsOnDeveloperMode) {
    const struct {
        const char* line;
        int developer;
    } cases[] = {
        {"-qelt", 1}, {"", 0}, {"-qelt ", 0}, {" -qelt", 0}, {"-QELT", 0}, {"/qelt", 0}, {"-qelt x", 0}, {"-qel", 0},
    };
    for (const auto& c : cases) {
        AppStart app;
        ASSERT_TRUE(app.Start(c.line)) << c.line;
        EXPECT_EQ(DeveloperMode, c.developer) << '"' << c.line << '"';
        app.Exit();
    }
}

TEST(AppTest, WithoutASettingsFileTheOptionsAreOnesDefaultsAndExitWritesOnlyThem) {
    AppStart app;
    ASSERT_TRUE(app.Start());
    EXPECT_EQ(OptionMidi, 1);
    EXPECT_EQ(OptionWave, 1);
    EXPECT_EQ(OptionAnimationSkipBitmap, 0);
    EXPECT_EQ(OptionAnimationSkipEffect, 0);
    EXPECT_EQ(OptionAnimationSkipShipDamage, 0);
    EXPECT_EQ(OptionLargeMarker, 0);
    EXPECT_EQ(CString(IniPath), CString((app.folder / "TAMREL.INI").c_str()));
    EXPECT_TRUE(app.Ini().empty()) << "nothing is written before the exit";

    app.Exit();
    const std::string ini = app.Ini();
    EXPECT_EQ(ini.find("[CHECK3]"), std::string::npos) << ini;
    // In the order they are written.
    const char* keys[] = {
        "MIDI=1",       "WAVE=1", "ANIMATIONSKIPBITMAP=0", "ANIMATIONSKIPEFFECT=0", "ANIMATIONSKIPSHIPDAMAGE=0",
        "LARGEMARKER=0"};
    size_t at = ini.find("[OPTION]");
    ASSERT_NE(at, std::string::npos) << ini;
    for (const char* key : keys) {
        const size_t next = ini.find(key, at);
        EXPECT_NE(next, std::string::npos) << key << " after position " << at << " in\n" << ini;
        if (next != std::string::npos) at = next;
    }
}

// A program folder so deep that the settings file's path is longer than the system takes: the
// program says so and does not start, and no settings file appears anywhere under a cut name.
TEST(AppTest, AProgramFolderWhosePathsTheSystemCannotTakeIsRefusedWithAMessage) {
    AppStart app;
    std::vector<std::string> made;
    // Down, one new folder at a time, until the folder's own path is 4090 bytes: it is usable
    // itself, its "/TAMREL.INI" (11 bytes more) is not.
    for (std::string path = std::filesystem::current_path(); path.size() < 4090;
         path = std::filesystem::current_path()) {
        const size_t left = 4090 - path.size() - 1;
        const std::string name(left > 250 ? 200 : left, 'd');
        std::filesystem::create_directory(name);
        std::filesystem::current_path(name);
        made.push_back(name);
    }
    ASSERT_EQ(std::filesystem::current_path().string().size(), 4090u);

    ScriptMessageBoxAnswers({IDOK});
    EXPECT_FALSE(app.Start());
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    const std::string text = ShownMessageBoxes()[0].text.str();
    EXPECT_EQ(text.rfind("プログラムのフォルダ\n", 0), 0u) << text;
    EXPECT_NE(text.find("\nはパスが長すぎるため使えません"), std::string::npos) << text;
    app.Exit();
    // Nothing called TAMREL anywhere along the way down.
    std::filesystem::path at = app.folder.Path();
    for (const std::string& name : made) {
        for (const auto& entry : std::filesystem::directory_iterator(at))
            EXPECT_EQ(entry.path().filename().string().rfind("TAMREL", 0), std::string::npos) << at;
        at /= name;
    }
    EXPECT_FALSE(std::filesystem::exists("TAMREL.INI"));
}

// An update killed half-way leaves its journal in the program folder and old and new files side
// by side: the program says to run the updater again and does not start on them.
TEST(AppTest, AnUpdateStoppedHalfWayIsToldAndTheProgramDoesNotStart) {
    AppStart app;
    app.folder.WriteFile(CFolderUpdate::kJournalName, "kept\n");
    ScriptMessageBoxAnswers({IDOK});
    EXPECT_FALSE(app.Start());
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    const std::string text = ShownMessageBoxes()[0].text.str();
    EXPECT_NE(text.find(app.folder.Path()), std::string::npos) << text;
    EXPECT_NE(text.find("アップデートが途中で止まっています\nRenovarをもう一度実行してください"), std::string::npos)
        << text;
    app.Exit();
    EXPECT_FALSE(std::filesystem::exists(app.folder / "TAMREL.INI")) << "no settings written";
}

TEST(AppTest, OptionsAreTakenAsWrittenAndWrittenBackAsTheyStandAtExit) {
    AppStart app;
    app.folder.WriteFile("TAMREL.INI", "[option]\r\nmidi=0\r\nWAVE=-3\r\nLARGEMARKER=7\r\n");
    ASSERT_TRUE(app.Start());
    EXPECT_EQ(OptionMidi, 0);
    EXPECT_EQ(OptionWave, -3);
    EXPECT_EQ(OptionLargeMarker, 7);
    EXPECT_EQ(OptionAnimationSkipEffect, 0);

    OptionAnimationSkipEffect = 1;
    app.Exit();
    CProfileFile ini((app.folder / "TAMREL.INI").c_str());
    EXPECT_EQ(ini.GetProfileInt("OPTION", "ANIMATIONSKIPEFFECT", -1), 1);
    EXPECT_EQ(ini.GetProfileInt("OPTION", "WAVE", 0), -3);
}

TEST(AppTest, AHandSetCheckFlagIsHonouredButOnlyADeveloperRunWritesFlagsBack) {
    // The first flag that the settings file keeps.
    int index = 0;
    while (!GetCheckFlagKey(index))
        ++index;
    const char* key = GetCheckFlagKey(index);
    for (const char* line : {"", "-qelt"}) {
        AppStart app;
        app.folder.WriteFile("TAMREL.INI", std::string("[CHECK3]\r\n") + key + "=1\r\n");
        ASSERT_TRUE(app.Start(line));
        EXPECT_EQ(CheckFlags[index], 1) << '"' << line << '"';

        CheckFlags[index] = 0;
        app.Exit();
        CProfileFile ini((app.folder / "TAMREL.INI").c_str());
        const int expected = DeveloperMode ? 0 : 1;
        EXPECT_EQ(ini.GetProfileInt("CHECK3", key, -1), expected) << '"' << line << '"';
    }
}

TEST(AppTest, OneMessageWaitsForIdleTimeAndASecondIsRefused) {
    AppStart app;
    ASSERT_TRUE(app.Start());
    CTriggerCountingWnd target;
    ASSERT_TRUE(target.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));

    EXPECT_EQ(app.App().PostAtIdle(&target, GetTriggerMessage(), kTriggerShipDamageApply, 0), TRUE);
    EXPECT_EQ(app.App().PostAtIdle(&target, GetTriggerMessage(), kTriggerRepaint, 0), FALSE);
    // Handled completely first: nothing is posted while messages are still being dispatched.
    target.SendMessage(WM_NULL);
    EXPECT_EQ(target.m_triggers, 0);
    app.H().PumpUntilIdle();
    EXPECT_EQ(target.m_triggers, 1);
    EXPECT_EQ(target.m_lastCode, static_cast<WPARAM>(kTriggerShipDamageApply));
    // The slot is free again.
    EXPECT_EQ(app.App().PostAtIdle(&target, GetTriggerMessage(), kTriggerFramePlaced, 0), TRUE);
    app.H().PumpUntilIdle();
    EXPECT_EQ(target.m_triggers, 2);
    target.DestroyWindow();
    app.Exit();
}

TEST(AppTest, AMessageDeferredToAWindowThatWasDestroyedIsDropped) {
    AppStart app;
    ASSERT_TRUE(app.Start());
    auto* doomed = new CTriggerCountingWnd;
    ASSERT_TRUE(doomed->CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_EQ(app.App().PostAtIdle(doomed, GetTriggerMessage(), kTriggerShipDamageApply, 0), TRUE);
    doomed->DestroyWindow();
    delete doomed;
    app.H().PumpUntilIdle();
    EXPECT_FALSE(app.App().IsIdlePostPending());
    // Dropped, not kept: the next one is taken.
    CTriggerCountingWnd target;
    ASSERT_TRUE(target.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_EQ(app.App().PostAtIdle(&target, GetTriggerMessage(), kTriggerRepaint, 0), TRUE);
    app.H().PumpUntilIdle();
    EXPECT_EQ(target.m_triggers, 1);
    target.DestroyWindow();
    app.Exit();
}

TEST(AppTest, AFrameworkBoxGoesToTheChosenOwnerOnceUnderTheProgramsTitle) {
    AppStart app;
    ASSERT_TRUE(app.Start());
    CTriggerCountingWnd editor;
    ASSERT_TRUE(editor.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    ScriptMessageBoxAnswers({IDOK, IDOK});
    app.App().m_pMsgBoxOwner = &editor;
    AfxMessageBox("整数を入力してください。");
    EXPECT_EQ(app.App().m_pMsgBoxOwner, nullptr);
    AfxMessageBox("整数を入力してください。");
    const auto& shown = ShownMessageBoxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].owner, editor.m_hWnd);
    EXPECT_EQ(shown[1].owner, app.Frame()->m_hWnd) << "the usual owner again";
    EXPECT_EQ(shown[0].caption, CString("Ostrevo２"));
    EXPECT_EQ(shown[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    editor.DestroyWindow();
    app.Exit();
}

// From start-up on, what the rules tell the player comes up in the program's own box over the frame.
TEST(AppTest, TheRulesNoticesComeUpInTheProgramsBoxOverTheFrame) {
    AppStart app;
    ASSERT_TRUE(app.Start());
    CString caption;
    CWnd* owner = nullptr;
    app.H().AddStep([&] {
        auto* box = dynamic_cast<CMessageDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(box, nullptr) << "no message box is waiting";
        caption = box->m_strCaption;
        owner = box->GetParent();
        PressKey(app.H().Backend(), VK_RETURN);
    });
    EXPECT_EQ(ShowNotice("占領", "占領によりﾗﾊﾞｳﾙの鉄道工事は解除されました"), kNoticeOk);
    EXPECT_EQ(caption, CString("占領"));
    EXPECT_EQ(owner, app.Frame());
    EXPECT_EQ(app.H().StarvedCount(), 0);
    app.Exit();
}

TEST(AppTest, TheSharedFontsAreMadeAtStartUpWithTheirFacesAndHeights) {
    AppStart app;
    ASSERT_TRUE(app.Start());
    const struct {
        CFont* font;
        const char* face;
        int height;
        int weight;
    } cases[] = {
        {&FontGothic16, "ＭＳ ゴシック", -16, 0},       {&FontPGothic16, "ＭＳ Ｐゴシック", -16, 0},
        {&FontPMincho16, "ＭＳ Ｐ明朝", -16, 0},        {&FontGothic12, "ＭＳ ゴシック", -12, 0},
        {&FontGothic14, "ＭＳ ゴシック", -14, 0},       {&FontGothic15, "ＭＳ ゴシック", -15, 0},
        {&FontGothic15Bold, "ＭＳ ゴシック", -15, 700}, {&FontGothic18, "ＭＳ ゴシック", -18, 0},
    };
    for (const auto& c : cases) {
        LOGFONT lf;
        ASSERT_NE(c.font->GetLogFont(&lf), 0) << c.face << c.height;
        EXPECT_STREQ(lf.lfFaceName, c.face);
        EXPECT_EQ(lf.lfHeight, c.height);
        EXPECT_EQ(lf.lfWeight, c.weight);
    }
    app.Exit();
}

TEST(AppTest, SpriteSheetCellsFollowTheirSheetsGrids) {
    const SpriteSheetLayoutTable& t = SpriteSheetLayouts;
    EXPECT_EQ(t.buttonFaceNormal[7], CPoint(0, 175));
    EXPECT_EQ(t.buttonFaceLit[8], CPoint(0, 425));
    EXPECT_EQ(t.switchCells[2][6], CRect(564, 50, 658, 75));
    EXPECT_EQ(t.weatherCells[8], CRect(376, 0, 423, 29));
    EXPECT_EQ(t.bombMarkerCells[4], CRect(0, 27, 71, 53));
    EXPECT_EQ(t.orgSubButtons[2], CRect(42, 0, 63, 17));
    EXPECT_EQ(t.orgTitleStrips[2], CRect(0, 74, 265, 112));
    EXPECT_EQ(t.orgTitleStrips[14], CRect(0, 518, 212, 556));
    EXPECT_EQ(t.flagCells[3], CRect(0, 48, 23, 64));
}

} // namespace
