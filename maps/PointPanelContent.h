#pragma once
// What the map point panel reads of the game for its selected object: the facts its button rules
// judge, and the texts of its pages.
#include "maps/PanelCommandRules.h"
#include "maps/PointPanelRules.h"

class CBasePoint;
class CBasePointArray;
class CTamrelDoc;
class IAirMissionOrganiser;

namespace PointPanelContent {

// index is the object's place in the panel's list (for the air mission's stored code);
// organiser the air mission being organised, or null.
PanelObjectFacts GatherFacts(CTamrelDoc& doc, CBasePoint& object, const CBasePointArray& objects, int index,
                             const IAirMissionOrganiser* organiser);

// The name and the value texts of a page for the object; clicked is the panel's clicked cell and
// kind its panel kind.
void FillTexts(CTamrelDoc& doc, CBasePoint& object, int page, int kind, CPoint clicked, PanelPageTexts& texts);

} // namespace PointPanelContent
