#pragma once
// What a factory base turns out in one production step: its scale times its civic level, in
// hundredths. The production screens divide it into their man-hours.
class CBase;

// Factory scale × civic level / 100; never below 0.
int FactoryCapacity(const CBase& base);
