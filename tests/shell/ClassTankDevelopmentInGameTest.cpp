// The land-weapon and ship-class development screens in a game of scenario 1: the player moves the
// priority with the mouse and ends each screen; this turn's points come off the items in
// development, one more on the priority line, and the choice stays in the scenario header.
#include <gtest/gtest.h>

#include "document/TamrelDoc.h"
#include "factory/ClassDevelopmentView.h"
#include "factory/DevelopmentLinesLayout.h"
#include "factory/TankDevelopmentView.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/SinarioHeader.h"
#include "tests/support/StepScreenGame.h"

namespace {

using namespace DevelopmentLinesLayout;

class ClassTankDevelopmentInGameTest : public StepScreenGameTest {};

TEST_F(ClassTankDevelopmentInGameTest, TheTankScreenAdvancesItsLineAndTheClassScreenTakesTheNewPriority) {
    ASSERT_TRUE(StartOpeningGame());
    CTamrelDoc& doc = Doc();

    auto* tanks = PlayUntilScreen<CTankDevelopmentView>(RUNTIME_CLASS(CTankDevelopmentView));
    ASSERT_NE(tanks, nullptr) << "the land-weapon screen";
    // Scenario 1 develops a type in each of the three lines; the main battle tanks hold the priority.
    const IDevelopmentLines* lines = tanks->GetLines();
    ASSERT_NE(lines, nullptr);
    for (int line = 0; line < 3; ++line)
        ASSERT_TRUE(lines->HasItem(line)) << "line " << line;
    EXPECT_EQ(doc.m_SinarioHeader.m_nTankDevelopmentPriority, 0);
    CCorps* tank = doc.m_CorpsArray.FindInDevelopmentByCategory(0);
    CCorps* gun = doc.m_CorpsArray.FindInDevelopmentByCategory(1);
    ASSERT_NE(tank, nullptr);
    ASSERT_NE(gun, nullptr);
    const int tankPoints = tank->m_nDevelopmentPoints;
    const int gunPoints = gun->m_nDevelopmentPoints;
    const int tankSpeed = lines->GetSpeed(0);
    const int gunSpeed = lines->GetSpeed(1);
    ASSERT_GT(tankPoints, tankSpeed) << "the tank is not finished this turn";
    ASSERT_GT(gunPoints, gunSpeed + 1) << "the gun is not finished this turn";
    // A right click leaves the priority mode without a choice.
    ClickAt(tanks, kPriorityHit.CenterPoint());
    EXPECT_EQ(tanks->GetMode(), CDevelopmentLinesView::Mode::Priority);
    app.H().RightClick(tanks, Line(kSymbol, 1).CenterPoint());
    EXPECT_EQ(tanks->GetMode(), CDevelopmentLinesView::Mode::None);
    EXPECT_EQ(lines->GetPriority(), 0);
    // The self-propelled gun takes the priority and gains the extra point.
    ClickAt(tanks, kPriorityHit.CenterPoint());
    ClickAt(tanks, Line(kSymbol, 1).CenterPoint());
    EXPECT_EQ(lines->GetPriority(), 1);
    EXPECT_EQ(doc.m_SinarioHeader.m_nTankDevelopmentPriority, 1);
    EndScreen(tanks);
    EXPECT_EQ(tank->m_nDevelopmentPoints, tankPoints - tankSpeed);
    EXPECT_EQ(gun->m_nDevelopmentPoints, gunPoints - gunSpeed - 1);

    auto* classes = PlayUntilScreen<CClassDevelopmentView>(RUNTIME_CLASS(CClassDevelopmentView), 1);
    ASSERT_NE(classes, nullptr) << "the ship-class screen follows in the same turn";
    lines = classes->GetLines();
    ASSERT_TRUE(lines->HasItem(0));
    ASSERT_TRUE(lines->HasItem(2));
    const int chosen = lines->GetPriority() == 2 ? 0 : 2;
    const int other = 2 - chosen;
    CClass* chosenClass = doc.m_ClassArray.FindFirstInDevelopment(chosen);
    CClass* otherClass = doc.m_ClassArray.FindFirstInDevelopment(other);
    ASSERT_NE(chosenClass, nullptr);
    ASSERT_NE(otherClass, nullptr);
    const int chosenLeft = chosenClass->m_nDevelopmentRemaining;
    const int otherLeft = otherClass->m_nDevelopmentRemaining;
    const int chosenSpeed = lines->GetSpeed(chosen);
    const int otherSpeed = lines->GetSpeed(other);
    ASSERT_GT(chosenLeft, chosenSpeed + 1);
    ASSERT_GT(otherLeft, otherSpeed);

    ClickAt(classes, kPriorityHit.CenterPoint());
    ClickAt(classes, Line(kSymbol, chosen).CenterPoint());
    EXPECT_EQ(lines->GetPriority(), chosen);
    EXPECT_EQ(doc.m_SinarioHeader.m_nClassDevelopmentPriority, chosen);
    EndScreen(classes);
    EXPECT_EQ(chosenClass->m_nDevelopmentRemaining, chosenLeft - chosenSpeed - 1);
    EXPECT_EQ(otherClass->m_nDevelopmentRemaining, otherLeft - otherSpeed);
    EXPECT_NE(app.Frame()->GetActiveView(), classes) << "the class step is over";

    // The next turn's class screen opens with the choice kept.
    classes = PlayUntilScreen<CClassDevelopmentView>(RUNTIME_CLASS(CClassDevelopmentView));
    ASSERT_NE(classes, nullptr);
    EXPECT_EQ(classes->GetLines()->GetPriority(), chosen);
}

} // namespace
