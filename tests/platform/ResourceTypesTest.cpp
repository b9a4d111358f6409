// The resource registry: tables found by id, replaced when registered again, and the names
// templates give their pictures.
#include <gtest/gtest.h>

#include "platform/ResourceTypes.h"
#include "platform/String.h"
#include "platform/WinTypes.h"
#include "tests/support/Printers.h"

namespace {

constexpr MenuItemResource kFileItems[] = {
    {MF_STRING, 32807, "閉じる(&X)"},
    {MF_SEPARATOR},
    {MF_STRING | MF_GRAYED, 32808, "保存(&S)"},
};
// The popup entry points at its own list of items, so a menu is a tree of tables reached from the
// bar.
constexpr MenuItemResource kBar[] = {
    {MF_POPUP, 0, "ファイル(&F)", kFileItems},
    {MF_STRING, 32840, "フェイズ終了(&E)"},
};
constexpr MenuResource kMenu{7128, kBar};
constexpr AccelEntry kAccels[] = {{FVIRTKEY, VK_F12, 32816}, {FVIRTKEY | FCONTROL, VK_PRIOR, 32773}};
constexpr AcceleratorTable kAccelTable{7128, kAccels};
constexpr StringResource kStrings[] = {{7128, "Ostrevo２"}, {7129, "整数を入力してください。"}};

TEST(ResourceTypesTest, TablesAreFoundByIdAndARegistrationReplacesAnEarlierOne) {
    RegisterMenuResource(kMenu);
    RegisterAcceleratorTable(kAccelTable);
    RegisterStringTable(kStrings);
    // The address itself is compared: the registry hands back the registered object and no copy. A
    // menu table must therefore live as long as it can be looked up, as these static ones do.
    ASSERT_EQ(FindMenuResource(7128), &kMenu);
    // Goes through the popup, the bar's first entry, to its third item; the separator counts as an
    // item.
    EXPECT_EQ(FindMenuResource(7128)->items[0].items[2].id, 32808u);
    EXPECT_EQ(FindAcceleratorTable(7128)->entries[1].command, 32773);
    EXPECT_EQ(FindMenuResource(7999), nullptr);
    EXPECT_EQ(FindDialogTemplate(7999), nullptr);

    CString text;
    EXPECT_TRUE(LoadStringResource(7129, text));
    EXPECT_EQ(text, "整数を入力してください。");
    EXPECT_FALSE(LoadStringResource(7999, text));
    // A failed load empties the text, which still held the string loaded before.
    EXPECT_TRUE(text.IsEmpty());

    // This table has 7128 alone, so replacement goes string by string and not table by table.
    static constexpr StringResource kRenamed[] = {{7128, "別名"}};
    RegisterStringTable(kRenamed);
    LoadStringResource(7128, text);
    EXPECT_EQ(text, "別名");
    LoadStringResource(7129, text); // the rest of the first table stays
    EXPECT_EQ(text, "整数を入力してください。");
}

TEST(ResourceTypesTest, ATemplateNamesAPictureByHashAndNumber) {
    struct Case {
        const char* name;
        UINT id;
    };
    // Only a hash followed by digits to the end gives a number. Everything else gives 0, including
    // null and 99999, which is more than 16 bits hold, so "#0" cannot be told from a bad name.
    const Case cases[] = {{"#1527", 1527}, {"#0", 0}, {"1527", 0}, {"#", 0}, {"#15x", 0}, {"#99999", 0}, {nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "null");
        EXPECT_EQ(ResourceIdFromName(c.name), c.id);
    }
}

} // namespace
