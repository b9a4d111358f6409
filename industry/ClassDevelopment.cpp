#include "industry/ClassDevelopment.h"

#include "platform/Sjis.h"

template class CDevelopmentLines<ClassDevelopmentTraits>;
template class CDevelopmentLinesOf<ClassDevelopmentTraits>;

void GetClassDevelopmentTitle(const CClass& shipClass, CString& title) {
    title = shipClass.m_strName;
    // The last character, walked from the start so a trail byte is never taken for a lead.
    const char* text = title;
    int last = -1;
    for (int i = 0; text[i];) {
        last = i;
        i += IsSjisLeadByte(static_cast<unsigned char>(text[i])) && text[i + 1] ? 2 : 1;
    }
    if (last >= 0) {
        const CString ending = title.Mid(last);
        if (ending == "艦" || ending == "潜") return;
    }
    title += "型";
}
