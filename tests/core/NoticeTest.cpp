// The notices rules give: to the installed receiver, or without one to standard error, answered
// with the default button so that nothing waits.
#include "core/Notice.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/NoticeRecorder.h"

namespace {

TEST(NoticeTest, WithoutAReceiverTheNoticeIsPrintedAndAnsweredByItsDefault) {
    INoticeReceiver* outer = SetNoticeReceiver(nullptr);
    struct Case {
        int style, defaultButton, answer;
    } cases[] = {
        {0, -1, kNoticeOk},
        {1, -1, kNoticeNo},
        {1, kNoticeYes, kNoticeYes},
        {0, kNoticeOk, kNoticeOk},
    };
    for (const Case& c : cases) {
        Notice notice;
        notice.style = c.style;
        notice.defaultButton = c.defaultButton;
        notice.caption = "占領";
        notice.text = "ﾗﾊﾞｳﾙ陥落";
        testing::internal::CaptureStderr();
        EXPECT_EQ(ShowNotice(notice), c.answer) << c.style << " " << c.defaultButton;
        // Standard error is UTF-8, as the terminal reads it.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), reinterpret_cast<const char*>(u8"[notice 占領] ﾗﾊﾞｳﾙ陥落\n"));
    }
    SetNoticeReceiver(outer);
}

TEST(NoticeTest, TheReceiverSeesEveryFieldAndItsAnswerComesBack) {
    NoticeRecorder told;
    told.Answer(kNoticeYes);
    Notice question;
    question.style = 1;
    question.caption = "確認";
    question.text = "よろしいですか？";
    question.defaultButton = kNoticeNo;
    EXPECT_EQ(ShowNotice(question), kNoticeYes);
    EXPECT_EQ(ShowNotice("占領", "ﾗﾊﾞｳﾙ陥落"), kNoticeOk);
    EXPECT_EQ(ShowPlainNotice("チェック終了"), kNoticeOk);
    ASSERT_EQ(told.Count(), 3u);
    EXPECT_EQ(told.Notices()[0].style, 1);
    EXPECT_EQ(told.Notices()[0].caption, "確認");
    EXPECT_EQ(told.Notices()[0].text, "よろしいですか？");
    EXPECT_EQ(told.Notices()[0].defaultButton, kNoticeNo);
    EXPECT_FALSE(told.Notices()[0].plainBox);
    EXPECT_EQ(told.Notices()[1].caption, "占領");
    EXPECT_EQ(told.Notices()[1].style, 0);
    EXPECT_TRUE(told.Notices()[2].plainBox);
    EXPECT_EQ(told.Notices()[2].caption, "");
}

TEST(NoticeTest, RecordersNestAndTheOuterOneComesBack) {
    NoticeRecorder outer;
    {
        NoticeRecorder inner;
        ShowNotice("a", "inner");
        EXPECT_EQ(inner.Count(), 1u);
    }
    ShowNotice("a", "outer");
    ASSERT_EQ(outer.Count(), 1u);
    EXPECT_EQ(outer.Notices()[0].text, "outer");
}

} // namespace
