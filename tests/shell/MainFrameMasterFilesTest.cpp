// The Debug menu's master-data file commands and the predecessor import in the running program: a
// class file saved under a new name is read back into the game, and the import builds the game
// from a predecessor file chosen in the program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/Class.h"
#include "platform/CmdTarget.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "tests/document/PredecessorFile.h"
#include "tests/shell/AppStart.h"
#include "tests/support/PlayerInput.h"

namespace {

class MainFrameMasterFilesTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (HasFailure()) app.H().SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
        app.Exit();
    }
    void Start() {
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
    }
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }
    // The file dialog the command opens next takes the typed name.
    void AnswerFileDialog(const char* name) {
        app.H().AddStep([this, name] {
            app.H().Backend().InjectText(name);
            PressKey(app.H().Backend(), VK_RETURN);
        });
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
};

TEST_F(MainFrameMasterFilesTest, EveryFileCommandIsOffered) {
    Start();
    for (UINT id : {32798u, 32799u, 32800u, 32801u, 32824u, 32825u, 32831u, 32830u, 32833u, 32834u, 32821u, 32820u,
                    32783u, 32784u, 32771u})
        EXPECT_TRUE(AfxIsCommandEnabled(frame, id)) << id;
}

TEST_F(MainFrameMasterFilesTest, ClassFileIsSavedUnderANewNameAndReadBack) {
    Start();
    for (int i = 0; i < 3; ++i) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nHistorical = 20 + i;
        doc->m_ClassArray.Add(shipClass.release());
    }
    AnswerFileDialog("mine");
    Command(ID_CLASS_SAVE);
    ASSERT_TRUE(std::filesystem::exists(app.folder / "mine.CLS")) << "the default extension";
    for (int i = 0; i < 3; ++i)
        doc->m_ClassArray.GetAtOrNull(i)->m_nHistorical = -1;
    AnswerFileDialog("mine.CLS");
    Command(ID_CLASS_LOAD);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(doc->m_ClassArray.GetAtOrNull(i)->m_nHistorical, 20 + i);
}

TEST_F(MainFrameMasterFilesTest, ImportBuildsTheGameFromThePredecessorFile) {
    Start();
    PredecessorFile file;
    file.Text(PredecessorFile::BaseRecord(8), "東京");
    app.folder.WriteFile("sinario3.SNR", file.String());
    AnswerFileDialog("sinario3.SNR");
    Command(ID_IMPORT_OLD_VERSION_DATA);
    EXPECT_EQ(doc->m_BaseArray.GetSize(), CBase::kMainBaseCount);
    EXPECT_EQ(doc->m_UsMainlandBaseArray.GetSize(), 23);
    EXPECT_NE(doc->FindBaseByName("東京"), nullptr);
}

} // namespace
