#include "model/BaseFlag.h"

IMPLEMENT_SERIAL(CBaseFlag, CBasePoint, 1)

CString CBaseFlag::GetDisplayName() {
    const CPoint position = GetPosition();
    m_strName.Format("X=%3d,Y=%3d", position.x, position.y);
    return m_strName;
}
