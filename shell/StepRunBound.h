#pragma once
// A bound on every chain of the turn's steps: within one phase of one turn a step code may run at
// most kMaxRuns times. A step past that would be posting itself for ever; the dispatcher stops it
// and says so once.
class CStepRunBound {
public:
    // More than any phase needs: 50 operation commands, one route move per force.
    static constexpr int kMaxRuns = 4000;
    static constexpr int kCodeCount = 143;

    enum Verdict { kRun, kStopNow, kStopped };

    // Counts one run of the code in the turn and phase.
    Verdict Check(int code, int turn, int phase) {
        if (turn != m_nTurn || phase != m_nPhase) {
            for (int& runs : m_anRuns)
                runs = 0;
            m_nTurn = turn;
            m_nPhase = phase;
        }
        if (code < 0 || code >= kCodeCount) return kRun;
        int& runs = m_anRuns[code];
        if (runs > kMaxRuns) return kStopped;
        ++runs;
        return runs > kMaxRuns ? kStopNow : kRun;
    }

private:
    int m_nTurn = -1;
    int m_nPhase = -1;
    int m_anRuns[kCodeCount] = {};
};
