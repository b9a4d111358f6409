// The seams' list and the stand-in of a part not installed.
#include "shell/Seam.h"

#include <algorithm>
#include <vector>

#include "shell/StepStandIns.h"

namespace {

std::vector<SeamBase*>& SeamList() {
    static std::vector<SeamBase*> seams;
    return seams;
}

} // namespace

void RunPartNotInstalled(const char* name) { RunStepStandIn(StepStandIn::PartNotInstalled, name); }

SeamBase::SeamBase(const char* name, AnyFunction builtIn) : m_function(builtIn), m_name(name), m_builtIn(builtIn) {
    SeamList().push_back(this);
}

SeamBase::~SeamBase() { std::erase(SeamList(), this); }

std::span<SeamBase* const> GetSeams() { return SeamList(); }
