#pragma once
// The look the three position lists share: one list over the totals band, no pages.
#include "info/OverviewListView.h"
#include "platform/DC.h"

inline constexpr OverviewListStyle kPositionListStyle{.controlId = 1261,
                                                      .firstHeader = "所在地",
                                                      .firstHalfCells = 84,
                                                      .switchPicture = nullptr,
                                                      .pageCount = 0,
                                                      .placement = OverviewListPlacement::OverBand,
                                                      .rightEnd = OverviewRightEnd::ColumnEdge,
                                                      .escapeKeyCloses = true,
                                                      .escapeCharCloses = false,
                                                      .buttonGaps = {}};

// The counts of the aircraft and land-unit lists.
inline constexpr OverviewColumn kPositionCountColumns[] = {
    {"未移動", 17, 0, DT_RIGHT},
    {"移動済", 17, 0, DT_RIGHT},
    {"合計", 17, 0, DT_RIGHT},
};
