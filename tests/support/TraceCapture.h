#pragma once
// Trace records written while one of these lives, kept for the test to look at. The previous
// receiver comes back when it goes; captures nest, the innermost one receiving.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DebugTrace.h"

// A kind of record of the test's own, never sent by the trace functions.
constexpr int kTraceNote = 0;

struct CapturedTrace {
    int channel = 0;
    int kind = kTraceAppendLine;
    std::optional<std::string> text;
    std::optional<std::string> title;
    bool operator==(const CapturedTrace&) const = default;
};

class TraceCapture {
public:
    // Which records are kept.
    enum class Keep {
        Everything,    // refreshes too, as records without text
        AppendedLines, // every appended line, with or without text
        TextLines,     // appended lines that carry text
    };

    explicit TraceCapture(Keep keep = Keep::Everything)
        : m_keep(keep), m_outer(s_active), m_previous(SetTraceRecordHandler(&Receive)) {
        s_active = this;
    }
    ~TraceCapture() {
        SetTraceRecordHandler(m_previous);
        s_active = m_outer;
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const std::vector<CapturedTrace>& Records() const { return m_records; }
    // The text of every record kept, empty for one without.
    const std::vector<std::string>& Lines() const { return m_lines; }
    std::vector<std::string> Lines(int channel) const {
        std::vector<std::string> lines;
        for (const CapturedTrace& record : m_records)
            if (record.channel == channel) lines.push_back(record.text.value_or(""));
        return lines;
    }
    // "channel:text" for every record kept.
    std::vector<std::string> ChannelLines() const {
        std::vector<std::string> lines;
        for (const CapturedTrace& record : m_records)
            lines.push_back(std::to_string(record.channel) + ":" + record.text.value_or(""));
        return lines;
    }
    std::vector<std::pair<int, std::string>> ChannelTexts() const {
        std::vector<std::pair<int, std::string>> lines;
        for (const CapturedTrace& record : m_records)
            lines.emplace_back(record.channel, record.text.value_or(""));
        return lines;
    }

    // A record of the test's own among the traced ones, so that the order of calls into a fake
    // can be checked against the trace.
    void Note(std::string_view text) { Add({0, kTraceNote, std::string(text), std::nullopt}); }
    void Clear() {
        m_records.clear();
        m_lines.clear();
    }

private:
    static int Receive(const TraceRecord& record) {
        if (s_active && s_active->Keeps(record))
            s_active->Add({record.channel, record.kind, Copy(record.text), Copy(record.title)});
        return 1;
    }
    static std::optional<std::string> Copy(const char* text) {
        return text ? std::optional<std::string>(text) : std::nullopt;
    }
    bool Keeps(const TraceRecord& record) const {
        switch (m_keep) {
        case Keep::Everything:
            return true;
        case Keep::AppendedLines:
            return record.kind == kTraceAppendLine;
        case Keep::TextLines:
            return record.kind == kTraceAppendLine && record.text;
        }
        return true;
    }
    void Add(CapturedTrace record) {
        m_lines.push_back(record.text.value_or(""));
        m_records.push_back(std::move(record));
    }

    Keep m_keep;
    TraceCapture* m_outer;
    TraceRecordHandler m_previous;
    std::vector<CapturedTrace> m_records;
    std::vector<std::string> m_lines;
    static inline TraceCapture* s_active = nullptr;
};
