#pragma once
// The rules of unloading fuel from one ship's tanks into the moved half of the base's fuel stock,
// which never grows past the stock cap. Acting marks the ship moved.
class CBase;
class CShip;

class CFuelUnload {
public:
    static constexpr int kMaximum = -1;

    void Open(CShip& ship, CBase& base);

    // The fuel to unload for a request (kMaximum or a typed amount): at most the ship's fuel and
    // the room left under the cap, never below 0.
    void Request(int request);
    int GetRequest() const { return m_nRequest; }
    int GetAmount() const { return m_nAmount; }
    bool IsOkEnabled() const { return m_nAmount != 0; }
    bool IsMaxEnabled() const;

    // The figures shown: the base's moved fuel and the ship's fuel after the transfer.
    int GetBaseMovedAfter() const;
    int GetShipFuelAfter() const;

    void Apply();

private:
    CShip* m_pShip = nullptr;
    CBase* m_pBase = nullptr;
    int m_nRequest = 0;
    int m_nAmount = 0;
};
