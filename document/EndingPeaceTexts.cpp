#include "document/EndingPeaceTexts.h"

#include <array>

#include "document/EndingChoice.h"

namespace {

constexpr std::array<const char*, 9> kCountryNames{
    "米国", "英国", "中国", "ソ連", "満州", "仏印", "タイ", "濠州", "自由インド仮政府",
};

// Every closing paragraph opens with this line.
constexpr const char* kPeaceReturned = "かくして両国間に再び平和が蘇ったのである。\n";

// The reflection that closes the two peaces that give back the conquests.
constexpr const char* kWhatTheWarTaught =
    "\n"
    "多くの将兵と民間人の命を代償として、人類はこの戦争から何を学んだのであろうか。\n"
    "戦火の絶えた海と空を前に、その問いは今も我々に投げかけられている。\n";

// The note that closes the three peaces Japan wins.
constexpr const char* kOnlyAStory =
    "\n"
    "こうして戦争は日本陸海軍の勝利に終わった。\n"
    "もっとも、これはあくまで架空の物語である。\n"
    "現実の太平洋戦争は数え切れない命を奪い、日本の敗戦をもって終わったことを忘れてはならない。\n";

struct PeaceText {
    const char* firstSentence; // %s: the mediator
    const char* terms;
    const char* close;
};

constexpr const char* kPacificLosses =
    "太平洋に於ける根拠地の大部分を失った米国は%sを仲介とする対日和平交渉に応じ太平洋条約が締結されるに至った。";

constexpr std::array<PeaceText, 5> kPeaces{{
    {kPacificLosses,
     "日本に残されたのは本土と朝鮮、台湾、南樺太のみであり、第一次世界大戦以前の姿に戻ったに過ぎない。\n"
     "領土の上では満足のゆく講和とは言えないが、平和は何物にも代え難いものである。\n",
     kWhatTheWarTaught},
    {kPacificLosses,
     "日本は本土と朝鮮、台湾、南樺太に加えて南洋群島を保ち、ヴェルサイユ条約の定めた秩序が守られた。\n"
     "平和は何物にも代え難いものである。\n",
     kWhatTheWarTaught},
    {"大部分の根拠地を失った米国は%sを仲介とする対日和平交渉に応じ太平洋条約が締結されるに至った。",
     "太平洋条約において米国は占領地の返還と引き換えに満州国を承認し、日本は満州からの段階的な撤兵を約した。\n",
     kOnlyAStory},
    {"根拠地の大部分を失った米国は%sを仲介とする対日和平交渉に応じ太平洋条約が締結された。",
     "太平洋条約において米国は占領地の返還と引き換えに満州国を承認し、日本は満州からの段階的な撤兵を約した。\n"
     "さらに日本は蘭印の油田の共同開発権を得て、長年の資源問題は解決を見た。\n",
     kOnlyAStory},
    {"太平洋に於ける全ての根拠地を失った米国は%sを仲介とする対日和平交渉に応じ太平洋条約が締結された。",
     "太平洋条約において米国は占領地の返還と引き換えに満州国を承認し、日本は満州からの段階的な撤兵を約した。\n"
     "さらに日本は蘭印の油田の共同開発権を得て、長年の資源問題は解決を見た。\n"
     "加えてウェーク島とグアム島の主権が日本に移された。\n",
     kOnlyAStory},
}};

} // namespace

bool IsPeaceEnding(int ending) { return ending >= kFirstPeaceEnding && ending <= kLastPeaceEnding; }

const char* MediatorName(int country) {
    if (country < 0 || static_cast<size_t>(country) >= kCountryNames.size()) return "";
    return kCountryNames[static_cast<size_t>(country)];
}

CString ComposePeaceText(int ending, int mediator) {
    CString text;
    if (!IsPeaceEnding(ending)) return text;
    const PeaceText& peace = kPeaces[static_cast<size_t>(ending - kFirstPeaceEnding)];
    text.Format(peace.firstSentence, MediatorName(mediator));
    text += "\n";
    text += kPeaceReturned;
    text += peace.terms;
    text += peace.close;
    return text;
}
