#pragma once
// The dialog templates of the two port loading dialogs: cargo (197, "積荷搭載") and aircraft
// (198, "航空機搭載"). Each dialog hides the template's buttons and paints its own; the template
// gives the caption, the font and the Enter and Esc buttons.
//
// Registers both; later calls change nothing.
void RegisterLoadDialogTemplates();
