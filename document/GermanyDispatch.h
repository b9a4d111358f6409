#pragma once
// Germany's surrender for the submarine dispatch to Germany: no more U-boats arrive, the forces on
// their way out are lost with their ships and those in the area turn home.
class CTamrelDoc;

void EndGermanyDispatch(CTamrelDoc& doc);
