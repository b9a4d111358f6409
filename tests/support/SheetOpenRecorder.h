#pragma once
// For one test, the pop-up windows of one object (data sheets, position lists, history sheets)
// are empty frames that record which kind opened, or was handed, which object; the kinds'
// classes are put back afterwards.
#include <ostream>
#include <utility>
#include <vector>

#include "shell/PopupFrameKinds.h"

struct SheetOpen {
    PopupKind kind;
    const CObject* object;
    bool operator==(const SheetOpen&) const = default;
};
void PrintTo(const SheetOpen& open, std::ostream* os);

class SheetOpenRecorder {
public:
    SheetOpenRecorder();
    ~SheetOpenRecorder();
    SheetOpenRecorder(const SheetOpenRecorder&) = delete;
    SheetOpenRecorder& operator=(const SheetOpenRecorder&) = delete;

    // Every open and every object handed to an open frame, oldest first.
    const std::vector<SheetOpen>& Opened() const;
    void Clear();
    // Closes the recorded frames that are open: an open frame lies over the dialog that opened it
    // and takes the pointer's clicks.
    void CloseOpen();

private:
    std::vector<std::pair<PopupKind, PopupFrameClasses>> m_saved;
};
