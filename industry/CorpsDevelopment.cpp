#include "industry/CorpsDevelopment.h"

template class CDevelopmentLines<CorpsDevelopmentTraits>;
