#include "shell/WeatherIcon.h"

#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "shell/PictureDialog.h"

void DrawWeatherIcon(CDC& pictureDC, int x, int y, int code) {
    CBitmap weather;
    LoadDialogPicture(kWeatherIconSheet, weather);
    if (!weather.GetSafeHandle()) return;
    CDC weatherDC;
    weatherDC.CreateCompatibleDC(nullptr);
    CBitmap* old = weatherDC.SelectObject(&weather);
    pictureDC.BitBlt(x, y, kWeatherIconCell.cx, kWeatherIconCell.cy, &weatherDC, kWeatherIconCell.cx * code, 0,
                     SRCCOPY);
    weatherDC.SelectObject(old);
}
