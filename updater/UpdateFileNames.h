#pragma once
// The data files an update brings, in the order they are copied. The game looks its files up
// ignoring case, so each name stands for whichever case the folders hold.
inline constexpr const char* g_updateFileNames[] = {
    "CLS64.bmp",     "BTLBG23A.BMP", "EXP17A.BMP",   "EXP17B.BMP",       "OPTION3.bmp",      "ORGBACK11.bmp",
    "ORGBACK9.bmp",  "TITLE1.BMP",   "kvrsnr4.SNR",  "kvrsnr10.SNR",     "kvrsnr2.SNR",      "kvrsnr3.SNR",
    "kvrsnr1.SNR",   "kvrsnr5.SNR",  "kvrsnr6.SNR",  "kvrsnr7.SNR",      "kvrsnr8.SNR",      "kvrsnr9.SNR",
    "EXP21.BMP",     "EXP20.BMP",    "ORGSUB2.bmp",  "EXP19.BMP",        "airhis.txt",       "clshis.txt",
    "ORGBACK8.bmp",  "END2.BMP",     "AIRSYM65.bmp", "AIRSYM68.bmp",     "advice.html",      "takhis.txt",
    "snrinf.txt",    "ORGSUB5.bmp",  "OPTION1.bmp",  "FLEETMARKER3.bmp", "OPTION2.bmp",      "OPTION4.bmp",
    "DIPLOSEL2.bmp", "INFO1A.bmp",   "RAIL1.bmp",    "ZOOMMAP1A.bmp",    "PTRLSEL1.bmp",     "GNDMAP5.bmp",
    "ZOOMMAP5A.bmp", "WEATHER3.bmp", "BASESHP1.bmp", "BASESHP2.bmp",     "MOVESEL1.bmp",     "MOVEBACK2.bmp",
    "ORGBACK5.bmp",  "SUBSPE1.bmp",  "SUPPLY1.bmp",  "FLEETMARKER.bmp",  "FLEETMARKER2.bmp",
};
static_assert(sizeof(g_updateFileNames) / sizeof(g_updateFileNames[0]) == 53);

// The game's program file, in the install folder and beside the updater.
inline constexpr const char kProgramFileName[] = "tamrel";
