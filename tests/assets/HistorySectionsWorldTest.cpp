// Every type of a scenario with a world has its history: the aircraft types, ship classes and
// land-weapon types of the loaded file name sections of "airhis.txt", "clshis.txt" and "takhis.txt"
// that the history window, reading the built files, shows with some text.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "info/HistoryTextReader.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "tests/assets/ScenarioWorldFixture.h"
#include "tests/support/Printers.h"

namespace {

class HistorySectionsWorldTest : public ScenarioWorldFileTest {
protected:
    // Whether the section the window would show for the index has a line with text; each section
    // is read once per file.
    bool HasText(const char* file, int index) {
        const auto key = std::make_pair(std::string(file), index);
        auto found = m_shown.find(key);
        if (found == m_shown.end()) {
            bool text = false;
            for (const CString& line : ReadHistorySectionFile(GameFilePath(file).c_str(), index))
                text = text || !line.IsEmpty();
            found = m_shown.emplace(key, text).first;
        }
        return found->second;
    }

    // Expects a shown section for the history index of every type of the array.
    template <typename Array, typename Index> void ExpectEveryType(const Array& types, const char* file, Index index) {
        ASSERT_GT(types.GetSize(), 0);
        for (int i = 0; i < types.GetSize(); ++i) {
            const auto* type = types.GetAtOrNull(i);
            ASSERT_NE(type, nullptr);
            const int section = index(*type);
            EXPECT_GE(section, 0) << file << ": type " << i << " " << type->m_strName << " has no history";
            if (section >= 0) {
                EXPECT_TRUE(HasText(file, section))
                    << file << ": type " << i << " " << type->m_strName << " shows an empty section " << section;
            }
        }
    }

private:
    std::map<std::pair<std::string, int>, bool> m_shown;
};

INSTANTIATE_SCENARIO_WORLD_TEST(HistorySectionsWorldTest);

TEST_P(HistorySectionsWorldTest, EveryTypeShowsItsHistory) {
    ExpectEveryType(Doc().m_AirArray, "airhis.txt", [](const CAir& air) { return air.m_nHistoryText; });
    ExpectEveryType(Doc().m_ClassArray, "clshis.txt", [](const CClass& shipClass) { return shipClass.m_nHistorical; });
    ExpectEveryType(Doc().m_CorpsArray, "takhis.txt", [](const CCorps& corps) { return corps.m_nHistory; });
}

} // namespace
