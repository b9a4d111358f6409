/*
 * Instantiates the shared development-line templates for land weapons, matching the header's
 * extern declarations.
 */
#include "industry/CorpsDevelopment.h"

template class CDevelopmentLines<CorpsDevelopmentTraits>;
template class CDevelopmentLinesOf<CorpsDevelopmentTraits>;
