#pragma once
// Holds the Allied computer player's rules to their answers: a rule that answers 1 has posted the
// one step that goes on with the action it started, and a rule that answers 0 has posted none. A 1
// with nothing posted leaves the turn waiting for a step that never comes; a step posted with a 0
// runs a second chain of steps beside the turn's own. Every answer that breaks this is kept,
// described, until the play harness takes it for its report.
//
//     const int answer = check.Check("ThinkSea", [&] { return CAlliedSeaThinking(doc).ThinkSea(fleet); });
//     ...and the step poster calls check.Posted() for every step it hands on.
#include <string>
#include <vector>

class CAlliedStepCheck {
public:
    // A step a rule handed on.
    void Posted() { ++m_nPosted; }

    // Runs the rule and compares its answer with the steps posted while it ran; returns the answer.
    template <class Rule> int Check(const char* rule, Rule&& run) {
        const int before = m_nPosted;
        const int answer = run();
        Compare(rule, answer, m_nPosted - before);
        return answer;
    }
    // Keeps a description of the answer when the steps posted do not match it.
    void Compare(const char* rule, int answer, int posted);

    // The answers that broke the rule since the last take, each description once in the order
    // first met, with ", N times" when it came again; the list is emptied.
    std::vector<std::string> TakeMismatches();
    bool HasMismatches() const { return !m_mismatches.empty(); }

private:
    struct Mismatch {
        std::string what;
        int times;
    };
    int m_nPosted = 0;
    std::vector<Mismatch> m_mismatches;
};
