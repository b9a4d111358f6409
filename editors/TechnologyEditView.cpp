/*
 * Lays out the technology form by computation and connects its controls to the research state in
 * the document. The constructor registers the template, LoadElement fills the names and values,
 * and DoDataExchange moves them to and from the controls. Each edit or click ends in StoreControl,
 * which leaves it to CTechnologyEditRules to find the field and reloads the form if told to. There
 * is one element at most, so indexes are ignored throughout.
 */
#include "editors/TechnologyEditView.h"

#include <array>
#include <cstddef>

#include "document/TamrelDoc.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/ResourceTypes.h"

IMPLEMENT_DYNCREATE(CTechnologyEditView, CEditorFormView)

namespace {

// Dialog units. The Japanese group on the left with the atomic bomb under it, the Allied group on
// the right; a gap after every block of a research group.
constexpr int kTechFormRowTop = 26;
constexpr int kTechFormRowPitch = 13;
constexpr int kTechFormBlockGap = 6;
constexpr int kTechFormControlHeight = 11;
constexpr int kTechFormJapaneseLeft = 4;
constexpr int kTechFormAlliedLeft = 216;
constexpr int kTechFormBombTop = 284;

// Six rows make a block: row 5 starts at 26 + 65 = 91 and row 6 at 26 + 78 + 6 = 110, the gap
// included.
constexpr int TechFormJapaneseRowTop(int row) {
    return kTechFormRowTop + row * kTechFormRowPitch + (row / CTechnology::kJapaneseItemCount) * kTechFormBlockGap;
}
constexpr int TechFormAlliedRowTop(int row) {
    return kTechFormRowTop + row * kTechFormRowPitch + (row / CTechnology::kAlliedItemCount) * kTechFormBlockGap;
}
// Takes the top of the row after the last: 26 + 18 * 13 + 3 * 6 + 2 = 280, which leaves 4 units
// before the atomic bomb's box at 284.
constexpr int kTechFormJapaneseBottom = TechFormJapaneseRowTop(CTechnologyEditRules::kJapaneseRows) + 2;
// By the same reckoning 26 + 24 * 13 + 3 * 6 + 2 = 358, the lower edge of the Allied box, from
// which the height of the form is taken.
constexpr int kTechFormAlliedBottom = TechFormAlliedRowTop(CTechnologyEditRules::kAlliedRows) + 2;
constexpr int kTechFormBombRowTop = kTechFormBombTop + 14;

constexpr DWORD kTechFormEditStyle = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
constexpr DWORD kTechFormCheckStyle = BS_AUTOCHECKBOX | WS_TABSTOP;
// Shared by the group boxes and fixed captions, which are never exchanged; it lies outside the
// ranges of the command map.
constexpr UINT kTechFormNoId = 0xFFFF;

// A box and two headings, then three controls a row: 3 + 54 = 57. The Allied side has a box, three
// headings and five controls a row, 4 + 120 = 124.
constexpr int kTechFormJapaneseItems = 3 + 3 * CTechnologyEditRules::kJapaneseRows;
constexpr int kTechFormAlliedItems = 4 + 5 * CTechnologyEditRules::kAlliedRows;
constexpr int kTechFormBombItems = 6;
// 57 + 124 + 6 = 187. This must equal the number of items written by MakeTechnologyFormItems: the
// index there is not checked, and a count too high would leave blank items at the end.
constexpr int kTechFormItemCount = kTechFormJapaneseItems + kTechFormAlliedItems + kTechFormBombItems;

// Each row: its name, then the controls it labels, in tab order.
std::array<DialogItem, kTechFormItemCount> MakeTechnologyFormItems() {
    std::array<DialogItem, kTechFormItemCount> items{};
    std::size_t n = 0;
    items[n++] = {kTechFormNoId, WC_BUTTON, "日本軍科学技術",
                  BS_GROUPBOX,   0,         {kTechFormJapaneseLeft, 4, 206, kTechFormJapaneseBottom - 4}};
    items[n++] = {kTechFormNoId, WC_STATIC, "残ﾎﾟｲﾝﾄ", SS_CENTER, 0, {124, 14, 38, 8}};
    items[n++] = {kTechFormNoId, WC_STATIC, "開発ﾎﾟｲﾝﾄ", SS_CENTER, 0, {166, 14, 40, 8}};
    for (int row = 0; row < CTechnologyEditRules::kJapaneseRows; ++row) {
        const int top = TechFormJapaneseRowTop(row);
        // Has no text of its own; the name arrives through DoDataExchange from m_strName.
        items[n++] = {CTechnologyEditRules::NameId(row), WC_STATIC, nullptr, SS_LEFT, 0, {10, top + 2, 112, 8}};
        items[n++] = {CTechnologyEditRules::RemainingId(row), WC_EDIT, nullptr, kTechFormEditStyle, 0,
                      {124, top, 38, kTechFormControlHeight}};
        items[n++] = {CTechnologyEditRules::DevelopmentId(row), WC_EDIT, nullptr, kTechFormEditStyle, 0,
                      {166, top, 38, kTechFormControlHeight}};
    }
    items[n++] = {kTechFormNoId, WC_BUTTON, "連合軍科学技術",
                  BS_GROUPBOX,   0,         {kTechFormAlliedLeft, 4, 244, kTechFormAlliedBottom - 4}};
    items[n++] = {kTechFormNoId, WC_STATIC, "年", SS_CENTER, 0, {370, 14, 32, 8}};
    items[n++] = {kTechFormNoId, WC_STATIC, "月", SS_CENTER, 0, {406, 14, 22, 8}};
    items[n++] = {kTechFormNoId, WC_STATIC, "ターン", SS_CENTER, 0, {430, 14, 26, 8}};
    for (int row = 0; row < CTechnologyEditRules::kAlliedRows; ++row) {
        const int top = TechFormAlliedRowTop(row);
        // Allied names follow the Japanese ones, so row 0 here is name 18.
        items[n++] = {CTechnologyEditRules::NameId(CTechnologyEditRules::kJapaneseRows + row),
                      WC_STATIC,
                      nullptr,
                      SS_LEFT,
                      0,
                      {222, top + 2, 112, 8}};
        items[n++] = {CTechnologyEditRules::DoneId(row),     WC_BUTTON, "開発", kTechFormCheckStyle, 0,
                      {336, top, 32, kTechFormControlHeight}};
        items[n++] = {CTechnologyEditRules::YearId(row),     WC_EDIT, nullptr, kTechFormEditStyle, 0,
                      {370, top, 32, kTechFormControlHeight}};
        items[n++] = {CTechnologyEditRules::MonthId(row),    WC_EDIT, nullptr, kTechFormEditStyle, 0,
                      {406, top, 22, kTechFormControlHeight}};
        items[n++] = {CTechnologyEditRules::PeriodId(row),   WC_EDIT, nullptr, kTechFormEditStyle, 0,
                      {432, top, 22, kTechFormControlHeight}};
    }
    items[n++] = {kTechFormNoId, WC_BUTTON, "原爆", BS_GROUPBOX, 0, {kTechFormJapaneseLeft, kTechFormBombTop, 206, 32}};
    items[n++] = {kTechFormNoId, WC_STATIC, "原子爆弾", SS_LEFT, 0, {10, kTechFormBombRowTop + 2, 48, 8}};
    // Row 24 makes the same id functions return the four ids of the bomb, so it needs no special
    // case in the exchange or in storing.
    const int bomb = CTechnologyEditRules::kAtomicBombRow;
    items[n++] = {CTechnologyEditRules::DoneId(bomb),
                  WC_BUTTON,
                  "開発",
                  kTechFormCheckStyle,
                  0,
                  {60, kTechFormBombRowTop, 32, kTechFormControlHeight}};
    items[n++] = {CTechnologyEditRules::YearId(bomb),
                  WC_EDIT,
                  nullptr,
                  kTechFormEditStyle,
                  0,
                  {96, kTechFormBombRowTop, 32, kTechFormControlHeight}};
    items[n++] = {CTechnologyEditRules::MonthId(bomb),
                  WC_EDIT,
                  nullptr,
                  kTechFormEditStyle,
                  0,
                  {132, kTechFormBombRowTop, 22, kTechFormControlHeight}};
    items[n++] = {CTechnologyEditRules::PeriodId(bomb),
                  WC_EDIT,
                  nullptr,
                  kTechFormEditStyle,
                  0,
                  {158, kTechFormBombRowTop, 22, kTechFormControlHeight}};
    return items;
}

// Must stay above the form that uses it, since objects of one source file are initialised in the
// order of their definition. The functions called here need only compile-time constants, so
// nothing from another file has to be ready.
const std::array<DialogItem, kTechFormItemCount> kTechnologyItems = MakeTechnologyFormItems();

const DialogTemplate kTechnologyForm{CTechnologyEditView::kTemplateId,
                                     {0, 0, 464, kTechFormAlliedBottom + 4},
                                     "ＭＳ ゴシック",
                                     9,
                                     nullptr,
                                     DS_SETFONT | WS_CHILD,
                                     0,
                                     kTechnologyItems};

} // namespace

// No selector: the form has one element.
CTechnologyEditView::CTechnologyEditView() : CEditorFormView(kTemplateId, EditorSelector{}) {
    RegisterDialogTemplate(kTechnologyForm);
}

// Edits run from 1077, the remaining points of row 0, to 1279, the bomb's period; check boxes from
// 1130 to the bomb's 1276. The ranges overlap, but the notification code keeps them apart.
BEGIN_COMMAND_MAP(CTechnologyEditView, CEditorFormView)
ON_CONTROL_RANGE(EN_CHANGE, 1077, 1279, OnEditChange)
ON_CONTROL_RANGE(BN_CLICKED, 1130, 1276, OnCheckClicked)
END_COMMAND_MAP()

CTechnology* CTechnologyEditView::Technology() const {
    CTamrelDoc* doc = GetTamrelDoc();
    // The research state is a member of the document itself, so null means that there is no
    // document.
    return doc ? &doc->m_Technology : nullptr;
}

// The loops follow the same row numbers as Load and Store, the last Allied pass being the atomic
// bomb. The date parts are exchanged singly as plain numbers; turning them into a turn is left to
// Store.
void CTechnologyEditView::DoDataExchange(CDataExchange* dx) {
    CEditorFormView::DoDataExchange(dx);
    for (int name = 0; name < CTechnologyEditRules::kNameCount; ++name)
        DDX_Text(dx, static_cast<int>(CTechnologyEditRules::NameId(name)), m_strName[name]);
    for (int row = 0; row < CTechnologyEditRules::kJapaneseRows; ++row) {
        DDX_Text(dx, static_cast<int>(CTechnologyEditRules::RemainingId(row)), m_values.m_nRemaining[row]);
        DDX_Text(dx, static_cast<int>(CTechnologyEditRules::DevelopmentId(row)), m_values.m_nDevelopment[row]);
    }
    for (int row = 0; row <= CTechnologyEditRules::kAtomicBombRow; ++row) {
        CTurnDate& date = m_values.m_Date[row];
        DDX_Check(dx, static_cast<int>(CTechnologyEditRules::DoneId(row)), m_values.m_bDone[row]);
        DDX_Text(dx, static_cast<int>(CTechnologyEditRules::YearId(row)), date.m_nYear);
        DDX_Text(dx, static_cast<int>(CTechnologyEditRules::MonthId(row)), date.m_nMonth);
        DDX_Text(dx, static_cast<int>(CTechnologyEditRules::PeriodId(row)), date.m_nPeriod);
    }
}

// Zero without a document. LoadElement and StoreControl use the pointer untested and so depend on
// being run only while there is an element.
int CTechnologyEditView::GetElementCount() const { return Technology() ? 1 : 0; }

// Only the members are filled here; the controls follow with the next exchange. GetItemName must
// count its names as NameId does, or captions would stand beside the wrong values.
void CTechnologyEditView::LoadElement(int /*index*/) {
    for (int name = 0; name < CTechnologyEditRules::kNameCount; ++name)
        m_strName[name] = CTechnology::GetItemName(name);
    CTechnologyEditRules::Load(*Technology(), m_values);
}

// Goes through the base form's refresh, since LoadElement alone would leave the controls showing
// the old values.
void CTechnologyEditView::LoadFromTechnology() { RefreshFromDocument(); }

// Relies on m_values holding the controls' contents when the lambda runs. A reload shows the date
// as the recomputed turn gives it, which may differ from the parts typed.
void CTechnologyEditView::StoreControl(UINT id) {
    StoreOnChange([this, id](int) {
        if (CTechnologyEditRules::Store(*Technology(), m_values, id)) LoadFromTechnology();
    });
}

// Edits and check boxes share one path, as the id alone tells Store which field and row to write.
void CTechnologyEditView::OnEditChange(UINT id) { StoreControl(id); }

void CTechnologyEditView::OnCheckClicked(UINT id) { StoreControl(id); }
