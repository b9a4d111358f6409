#pragma once
// A line of text as a record lays it out for a screen: where the line's top-left corner goes and
// its CP932 text. The battle history's records hand their lines over in these, in the order they
// stand; the window puts them down with its own font and colour.
#include <vector>

#include "platform/Geometry.h"
#include "platform/String.h"

struct TextLine {
    CPoint pos;
    CString text;

    bool operator==(const TextLine&) const = default;
};

using TextLines = std::vector<TextLine>;
