#include "tests/support/Printers.h"

#include "platform/Sjis.h"

void PrintTo(const CString& s, std::ostream* os) { *os << '"' << Cp932ToUtf8(s.str()) << '"'; }

void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }

void PrintTo(TurnStep step, std::ostream* os) { *os << "step " << StepCode(step); }

void PrintTo(const TextLine& line, std::ostream* os) {
    PrintTo(line.pos, os);
    *os << " ";
    PrintTo(line.text, os);
}
