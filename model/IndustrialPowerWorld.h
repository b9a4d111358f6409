#pragma once
// What the industrial power of the bases reads beyond the bases themselves: the merchant shipping
// that the commerce war has left at a country, and American public opinion. The document provides
// it.
class IIndustrialPowerWorld {
public:
    virtual ~IIndustrialPowerWorld() = default;
    // The merchant ships of every fleet whose home port is the country at this index; -1 when no
    // fleet has it as home port or there is no such country.
    virtual int CountMerchantsOfFleetsAt(int countryIndex) const = 0;
    // The civic level of the United States, in percent.
    virtual int GetUsCivicLevel() const = 0;
};
