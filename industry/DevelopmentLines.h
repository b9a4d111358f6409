#pragma once
// The three development lines of the ship-class and land-weapon screens: each line develops one
// item of its category at a time, at this turn's speed (0 slow, 1 steady, 2 fast) plus one for the
// priority line. Ending the turn spends the points, finishes items, starts their successors and
// reports what the player is told. The speeds come from the caller's roll, drawn in the order the
// lines need them, so a seeded game draws the same numbers whatever shows the screen.
#include <functional>
#include <memory>
#include <vector>

#include "platform/Object.h"
#include "platform/String.h"

// The speed of a development line from a draw of RandomBelow(100): 10 % slow, 80 % steady, 10 % fast.
int DevelopmentSpeedFromDraw(int draw);

inline constexpr int kDevelopmentLineCount = 3;
inline constexpr int kDevelopmentNoSpeed = 3; // a line without an item

enum class DevelopmentNews { Finished, Prototype };

template <class Item>
struct DevelopmentAnnouncement {
    DevelopmentNews kind;
    int line;
    Item* item;
    Item* next; // the successor that started (Finished only); null when the line ends
};

// Traits gives: Item, Array; FindInDevelopment(array, category), FindNext(array, item);
// Name(item) (lines and questions), Title(item, text) (announcements), Picture(item) (the symbol);
// Remaining/Cost/Status(item) as references; Spend(item, points) -> points not used;
// StartNext(item); kStatusPrototype, kStatusFinished, kStatusCancelled; kSurplusChains (a surplus
// goes on finishing successors in the same turn, announced each, rather than being given once).
template <class Traits>
class CDevelopmentLines {
public:
    using Item = typename Traits::Item;
    using Array = typename Traits::Array;
    using Roll = std::function<int()>; // returns a speed 0-2
    using Announcement = DevelopmentAnnouncement<Item>;

    // priority: the scenario header's value for this screen; the lines keep it up to date.
    CDevelopmentLines(Array& items, int& priority) : m_items(items), m_priority(priority) {}

    // Finds each line's item, moves a priority that points to an empty line to the first line with
    // an item (or -1) and draws each line's speed.
    void Setup(const Roll& roll) {
        for (int line = 0; line < kDevelopmentLineCount; ++line) m_line[line].item = Traits::FindInDevelopment(m_items, line);
        if (m_priority < 0 || m_priority >= kDevelopmentLineCount || !m_line[m_priority].item) m_priority = -1;
        for (int line = 0; m_priority < 0 && line < kDevelopmentLineCount; ++line)
            if (m_line[line].item) m_priority = line;
        for (int line = 0; line < kDevelopmentLineCount; ++line) Reroll(line, roll);
    }

    Item* GetItem(int line) const { return IsLine(line) ? m_line[line].item : nullptr; }
    Item* GetNext(int line) const { return GetItem(line) ? Traits::FindNext(m_items, GetItem(line)) : nullptr; }
    int GetSpeed(int line) const { return GetItem(line) ? m_line[line].speed : kDevelopmentNoSpeed; }
    // The remaining points at or below which the prototype (basic design) is done; -1 without an item.
    int GetThreshold(int line) const { return GetItem(line) ? Traits::Cost(*GetItem(line)) / 4 : -1; }
    int GetPriority() const { return m_priority; }

    // Only a line with an item can take the priority; returns whether it changed.
    bool SetPriority(int line) {
        if (!GetItem(line) || line == m_priority) return false;
        m_priority = line;
        return true;
    }

    // The turns of the prototype and of completion as the screen estimates them, never before the
    // current turn and one period sooner on the priority line; the prototype turn is -1 once done.
    int EstimatePrototypeTurn(int line, int currentTurn) const {
        const Item* item = GetItem(line);
        if (!item || Traits::Status(*item) == Traits::kStatusPrototype) return -1;
        return Estimate(line, currentTurn, Traits::Remaining(*item) - GetSpeed(line) - GetThreshold(line));
    }
    int EstimateCompletionTurn(int line, int currentTurn) const {
        const Item* item = GetItem(line);
        if (!item) return -1;
        return Estimate(line, currentTurn, Traits::Remaining(*item) - GetSpeed(line));
    }

    // Stops the line's item once its prototype is done and starts the next (with a new speed).
    // False, and nothing changes, when the prototype is not done yet.
    bool Stop(int line, const Roll& roll) {
        Item* item = GetItem(line);
        if (!item || Traits::Status(*item) != Traits::kStatusPrototype) return false;
        Item* next = GetNext(line);
        Traits::Remaining(*item) = 0;
        Traits::Status(*item) = Traits::kStatusCancelled;
        if (next) Traits::StartNext(*next);
        m_line[line].item = next;
        Reroll(line, roll);
        return true;
    }

    // Ends the turn: every line spends its points, in line order; returns what is announced. Each
    // announcement also goes to announce at once, the line already showing its new state.
    std::vector<Announcement> Advance(const Roll& roll, const std::function<void(const Announcement&)>& announce = {}) {
        std::vector<Announcement> news;
        for (int line = 0; line < kDevelopmentLineCount; ++line) {
            Item* item = m_line[line].item;
            if (!item) continue;
            int points = m_line[line].speed + (line == m_priority ? 1 : 0);
            for (;;) {
                const int surplus = Traits::Spend(*item, points);
                if (Traits::Remaining(*item) == 0) {
                    Traits::Status(*item) = Traits::kStatusFinished;
                    Item* next = Traits::FindNext(m_items, item);
                    if (next && !Traits::kSurplusChains) Traits::Spend(*next, surplus);
                    if (next) Traits::StartNext(*next);
                    m_line[line].item = next;
                    Reroll(line, roll);
                    news.push_back({DevelopmentNews::Finished, line, item, next});
                    if (announce) announce(news.back());
                    if (!Traits::kSurplusChains || !next || surplus == 0) break;
                    item = next;
                    points = surplus;
                    continue;
                }
                if (Traits::Remaining(*item) <= GetThreshold(line) && Traits::Status(*item) != Traits::kStatusPrototype) {
                    Traits::Status(*item) = Traits::kStatusPrototype;
                    Reroll(line, roll);
                    news.push_back({DevelopmentNews::Prototype, line, item, nullptr});
                    if (announce) announce(news.back());
                }
                break;
            }
        }
        return news;
    }

private:
    struct Line {
        Item* item = nullptr;
        int speed = kDevelopmentNoSpeed;
    };

    static bool IsLine(int line) { return line >= 0 && line < kDevelopmentLineCount; }

    void Reroll(int line, const Roll& roll) { m_line[line].speed = m_line[line].item ? roll() : kDevelopmentNoSpeed; }

    int Estimate(int line, int currentTurn, int turnsLeft) const {
        int turn = currentTurn + turnsLeft - (line == m_priority ? 1 : 0);
        return turn < currentTurn ? currentTurn : turn;
    }

    Array& m_items;
    int& m_priority;
    Line m_line[kDevelopmentLineCount];
};

// What a development screen shows and asks of its lines, whatever they develop: names, symbols and
// announcements by value, so one view serves ship classes and land weapons alike.
struct DevelopmentNewsItem {
    DevelopmentNews kind;
    int line;
    CString title;
    int picture;
    bool hasNext;
    CString nextTitle;
    int nextPicture;
};

class IDevelopmentLines {
public:
    using Roll = std::function<int()>;
    virtual ~IDevelopmentLines() = default;
    virtual void Setup(const Roll& roll) = 0;
    virtual bool HasItem(int line) const = 0;
    // The type the line develops, for its data sheet; null for an empty line.
    virtual CObject* GetItemObject(int line) const = 0;
    virtual CString GetName(int line) const = 0;
    virtual int GetPicture(int line) const = 0;
    virtual bool IsPrototypeDone(int line) const = 0;
    virtual bool HasNext(int line) const = 0;
    virtual CString GetNextName(int line) const = 0;
    virtual int GetSpeed(int line) const = 0;
    virtual int GetPriority() const = 0;
    virtual bool SetPriority(int line) = 0;
    virtual int EstimatePrototypeTurn(int line, int currentTurn) const = 0;
    virtual int EstimateCompletionTurn(int line, int currentTurn) const = 0;
    virtual bool Stop(int line, const Roll& roll) = 0;
    // Each announcement goes to announce as it happens.
    virtual std::vector<DevelopmentNewsItem> Advance(const Roll& roll,
                                                     const std::function<void(const DevelopmentNewsItem&)>& announce) = 0;
};

template <class Traits>
class CDevelopmentLinesOf : public IDevelopmentLines {
public:
    using Lines = CDevelopmentLines<Traits>;
    CDevelopmentLinesOf(typename Traits::Array& items, int& priority) : m_lines(items, priority) {}

    void Setup(const Roll& roll) override { m_lines.Setup(roll); }
    bool HasItem(int line) const override { return m_lines.GetItem(line) != nullptr; }
    CObject* GetItemObject(int line) const override { return m_lines.GetItem(line); }
    CString GetName(int line) const override { return HasItem(line) ? Traits::Name(*m_lines.GetItem(line)) : CString(); }
    int GetPicture(int line) const override { return HasItem(line) ? Traits::Picture(*m_lines.GetItem(line)) : -1; }
    bool IsPrototypeDone(int line) const override {
        return HasItem(line) && Traits::Status(*m_lines.GetItem(line)) == Traits::kStatusPrototype;
    }
    bool HasNext(int line) const override { return m_lines.GetNext(line) != nullptr; }
    CString GetNextName(int line) const override { return HasNext(line) ? Traits::Name(*m_lines.GetNext(line)) : CString(); }
    int GetSpeed(int line) const override { return m_lines.GetSpeed(line); }
    int GetPriority() const override { return m_lines.GetPriority(); }
    bool SetPriority(int line) override { return m_lines.SetPriority(line); }
    int EstimatePrototypeTurn(int line, int turn) const override { return m_lines.EstimatePrototypeTurn(line, turn); }
    int EstimateCompletionTurn(int line, int turn) const override { return m_lines.EstimateCompletionTurn(line, turn); }
    bool Stop(int line, const Roll& roll) override { return m_lines.Stop(line, roll); }
    std::vector<DevelopmentNewsItem> Advance(const Roll& roll,
                                             const std::function<void(const DevelopmentNewsItem&)>& announce) override {
        std::vector<DevelopmentNewsItem> out;
        m_lines.Advance(roll, [&](const typename Lines::Announcement& news) {
            DevelopmentNewsItem item{news.kind, news.line, {}, Traits::Picture(*news.item), news.next != nullptr, {}, -1};
            Traits::Title(*news.item, item.title);
            if (news.next) {
                Traits::Title(*news.next, item.nextTitle);
                item.nextPicture = Traits::Picture(*news.next);
            }
            out.push_back(item);
            if (announce) announce(out.back());
        });
        return out;
    }

    const Lines& GetLines() const { return m_lines; }

private:
    Lines m_lines;
};
